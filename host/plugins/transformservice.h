/*
 * Holds the state of the transform tool: who opened it, its settings, its observers, and the
 * manipulator's status and frames. The calls of plug-ins arrive through the two implemented
 * interfaces, while dragTo, drop and editValue play the user's part. Both sides work on the same
 * status and frame, so a drag is possible only after a plug-in has placed the manipulator.
 * TransformCommonService hands this one object to those who look for the tool.
 */
#pragma once

#include "platform/appfw/transformservice.h"
#include "platform/kernel/serviceobject.h"

#include <optional>
#include <vector>

namespace kyt::host {

/// The transform plug-in's tool with its manipulator.
class TransformService final
    : public NVKImplements<lumo::appfw::NVKITransformServiceInterface, lumo::appfw::NVKIManipulatorInterface> {
public:
    using Matrix = NVKSequence<double>;
    using Status = lumo::appfw::ManipulatorStatus;
    using Observer = lumo::appfw::NVKITransformObserver;

    /// Whom the tool is open for.
    struct Client {
        std::string toolName;
        std::string pluginId;
        std::string resourcePath;
        Framework::NVKIServiceProvider serviceProvider;
    };

    struct Settings {
        std::uint32_t options = 0;
        bool offersSnapping = true;
        bool offersCopying = true;
        lumo::appfw::TransformParameters parameters;
    };

    // What the user does. Each answers the first failure of an observer, and fails when it can't be done just now.

    NVKResult_24_8 dragTo(const Matrix& frame);
    // Needs a drag under way and ends it, with the last frame as the result.
    NVKResult_24_8 drop();
    // Needs an open tool, but no placed manipulator.
    NVKResult_24_8 editValue(const NVKNamedValue& parameter);

    const std::optional<Client>& client() const { return m_client; }
    const Settings& settings() const { return m_settings; }
    const std::vector<Observer>& observers() const { return m_observers; }

    /// Empty while the manipulator is hidden.
    const Matrix& frame() const { return m_frame; }

    // Lets go of the observers and the client without telling anyone. The status and the frames
    // stay.
    void shutDown();

    NVKResult_24_8 setTransformOptions(std::uint32_t options) override;
    NVKResult_24_8 continueTransform(const NVKIService& target,
                                     const lumo::appfw::TransformParameters& parameters) override;
    // Succeeds without effect when no drag is under way.
    NVKResult_24_8 cancelTransform() override;
    NVKResult_24_8 hideManipulator() override;
    NVKResult_24_8 addTransformObserver(const Observer& observer) override;
    // Fails when the observer isn't registered.
    NVKResult_24_8 removeTransformObserver(const Observer& observer) override;
    NVKResult_24_8 offerSnapping(bool offered) override;
    NVKResult_24_8 offerCopying(bool offered) override;
    NVKResult_24_8 openTransformTool(const std::string& toolName, const std::string& pluginId,
                                     const std::string& resourcePath,
                                     const Framework::NVKIServiceProvider& serviceProvider) override;
    NVKResult_24_8 closeTransformTool() override;

    NVKResult_24_8 getManipulatorStatus(Status& status) const override;
    // Changes the status alone and leaves the frame as it is, unlike hideManipulator, which also
    // empties it.
    NVKResult_24_8 setManipulatorStatus(Status status) override;

private:
    template <class Callback, class... Arguments>
    NVKResult_24_8 tell(Callback callback, Arguments... arguments) const;
    void changeStatus(Status status);

    // Set from openTransformTool to closeTransformTool or shutDown. Its presence is what tells
    // whether the tool is open.
    std::optional<Client> m_client;
    Settings m_settings;
    // Told in the order in which they were added, without nulls or duplicates.
    std::vector<Observer> m_observers;
    Status m_status = Status::Hidden;
    Matrix m_frame;
    // Where cancelTransform returns to. It is set on placement and again at the first step of each
    // drag.
    Matrix m_frameBeforeDrag;
};

/// The service by which other plug-ins find the tool.
class TransformCommonService final : public NVKImplements<lumo::appfw::NVKICommonServiceInterface> {
public:
    explicit TransformCommonService(NVKSmartPointer<TransformService> tool) : m_tool(std::move(tool)) {}

    // Each call answers with the same tool, so all callers share its client, settings and
    // observers.
    NVKIService getTransformService() override { return m_tool; }

private:
    NVKSmartPointer<TransformService> m_tool;
};

} // namespace kyt::host
