#pragma once

#include "platform/kernel/serviceprovider.h"

// The interactive transform tool, which moves things with an on-screen manipulator. The transform plug-in runs it.
// A matrix is 16 values, row after row, with the translation at 3, 7 and 11.
namespace kyt::lumo::appfw {

/// Something that the manipulator can be placed on.
class NVKIManipulatorSupportInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.NVKIManipulatorSupport";

    /// Replaces `matrix` by the manipulator's frame.
    virtual NVKResult_24_8 getPosition(NVKSequence<double>& matrix) = 0;
};
using NVKIManipulatorSupport = NVKSmartPointer<NVKIManipulatorSupportInterface>;

enum class ManipulatorStatus : std::int32_t {
    Unknown = -1,
    Hidden = 0,
    Placed = 1, ///< Shown, and not dragged yet.
    Idle = 2,
    Active = 3, ///< Being dragged.
};

/// Implemented by the transform service.
class NVKIManipulatorInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.NVKIManipulator";

    virtual NVKResult_24_8 getManipulatorStatus(ManipulatorStatus& status) const = 0;
    virtual NVKResult_24_8 setManipulatorStatus(ManipulatorStatus status) = 0;
};
using NVKIManipulator = NVKSmartPointer<NVKIManipulatorInterface>;

/// Follows the manipulator. Each matrix is its whole frame, not a difference. Implemented by plug-ins.
class NVKITransformObserverInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.NVKITransformObserver";

    /// What `notifyChange` reports when the value is the new `ManipulatorStatus`.
    static constexpr int statusChange = 1;

    /// The manipulator has been placed.
    virtual NVKResult_24_8 initialize(const NVKSequence<double>& matrix) = 0;

    /// It has moved, in a drag or back from a cancelled one.
    virtual NVKResult_24_8 move(const NVKSequence<double>& matrix) = 0;

    /// The outcome of the drag so far is to be shown.
    virtual NVKResult_24_8 preview(const NVKSequence<double>& matrix) = 0;

    /// The drag has ended there.
    virtual NVKResult_24_8 transform(const NVKSequence<double>& matrix) = 0;

    virtual NVKResult_24_8 notifyChange(int change, const NVKAny_24_8& value) = 0;

    /// The user has edited a value in the tool's property panel.
    virtual NVKResult_24_8 handlePMValueChanged(const NVKNamedValue& parameter) = 0;
};
using NVKITransformObserver = NVKSmartPointer<NVKITransformObserverInterface>;

enum class HandleState : std::int32_t { Enabled = 0, Grayed = 1, Hidden = 2 };

/// The manipulator's six handles.
struct ManipulatorHandles {
    HandleState moveX = HandleState::Enabled;
    HandleState moveY = HandleState::Enabled;
    HandleState moveZ = HandleState::Enabled;
    HandleState turnX = HandleState::Enabled;
    HandleState turnY = HandleState::Enabled;
    HandleState turnZ = HandleState::Enabled;

    friend bool operator==(const ManipulatorHandles&, const ManipulatorHandles&) = default;
};

struct TransformParameters {
    /// The window to show the manipulator in; 0 for the current one.
    std::int64_t window = 0;
    ManipulatorHandles handles;

    /// Empty for the tool's own prompt and icon.
    UnicodeString prompt;
    std::string icon;
};

/// Calls its observers back from within these operations, and whenever the user works the manipulator.
class NVKITransformServiceInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.NVKITransformService";

    /// The option by which the service moves only the manipulator, and leaves the model to the observers.
    static constexpr std::uint32_t manipulatorOnly = 0x10000000;

    virtual NVKResult_24_8 setTransformOptions(std::uint32_t options) = 0;

    /// Places the manipulator on `target`, which must offer `NVKIManipulatorSupport`. Needs an open tool.
    virtual NVKResult_24_8 continueTransform(const NVKIService& target, const TransformParameters& parameters) = 0;

    /// Takes back the drag that is under way, if any.
    virtual NVKResult_24_8 cancelTransform() = 0;
    virtual NVKResult_24_8 hideManipulator() = 0;

    virtual NVKResult_24_8 addTransformObserver(const NVKITransformObserver& observer) = 0;
    virtual NVKResult_24_8 removeTransformObserver(const NVKITransformObserver& observer) = 0;

    /// Whether the tool offers to snap the manipulator to the model, and to leave copies behind. Both begin true.
    virtual NVKResult_24_8 offerSnapping(bool offered) = 0;
    virtual NVKResult_24_8 offerCopying(bool offered) = 0;

    /// Opens the tool for a plug-in, whose resources and services it then uses. Fails while it is open.
    virtual NVKResult_24_8 openTransformTool(const std::string& toolName, const std::string& pluginId,
                                             const std::string& resourcePath,
                                             const Framework::NVKIServiceProvider& serviceProvider) = 0;
    virtual NVKResult_24_8 closeTransformTool() = 0;
};
using NVKITransformService = NVKSmartPointer<NVKITransformServiceInterface>;

/// Implemented by the service "kyt.lumo.plugin.transform.CommonService".
class NVKICommonServiceInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.NVKICommonService";

    virtual NVKIService getTransformService() = 0;
};
using NVKICommonService = NVKSmartPointer<NVKICommonServiceInterface>;

} // namespace kyt::lumo::appfw
