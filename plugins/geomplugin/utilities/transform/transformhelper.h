#pragma once

#include "platform/appfw/transformservice.h"
#include "plugins/geomplugin/utilities/export.h"

namespace NVK::PersistenceFW::CAEData {
struct EntityReference;
} // namespace NVK::PersistenceFW::CAEData

namespace kyt::lumo::plugin::geometry {

class ITransformObserver;

/// Runs the interactive transform tool for one command at a time. Without the transform plug-in it does nothing.
class GEOMUTIL_EXPORT TransformHelper {
public:
    class MatrixHelper;

    enum class ManipulatorEntityType : std::int32_t { Normal = 0, Grayed = 1, None = 2 };

    struct Parameter {
        appfw::ManipulatorHandles handles;

        /// What the manipulator is placed on, such as an entity of the `TransformEntityFactory`.
        NVKIService target;
    };

    static TransformHelper& instance();

    /// Opens the tool, unless it is open already. `observer` must live until `exitTransform` has returned.
    void initTransform(ITransformObserver& observer);

    /// Places the manipulator, or changes its handles.
    void transformContinue(const Parameter& parameter);

    /// Takes back the current drag; the tool stays open.
    void transformCancel();
    void exitTransform();

    /// Whether the manipulator is being dragged, or is shown and at rest. Both are false before the first transform.
    bool isActiveStatus() const;
    bool isIdleStatus() const;
    void setManiplatorIdleStatus();

    /// Whether the entity is one of the manipulator's handles.
    bool isManipulatorType(const CAEData::EntityReference& reference) const;

private:
    TransformHelper() = default;

    static ManipulatorEntityType manipulatorType(const CAEData::EntityReference& reference);
    appfw::NVKITransformService getTransform();
    appfw::ManipulatorStatus manipulatorStatus() const;

    appfw::NVKITransformService m_transformService;
    appfw::NVKITransformObserver m_observer;
    bool m_initialized = false;
};

} // namespace kyt::lumo::plugin::geometry
