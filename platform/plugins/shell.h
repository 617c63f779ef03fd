#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace NVK::PersistenceFW::CAEData {
struct EntityReference;
} // namespace NVK::PersistenceFW::CAEData

/// The shell plug-in, which owns the application's windows.
namespace kyt::lumo::plugin::shell {

/// The 3-D window in which the model is shown.
class IViewportInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.shell.IViewport";

    /// These leave the choice to the viewport, as an empty colour does.
    static constexpr std::int32_t defaultRenderStyle = -5;
    static constexpr double defaultTransparency = -0.5;

    /// Shows the entity, or changes how it is shown.
    virtual NVKResult_24_8 displayEntity(const CAEData::EntityReference& entity, const NVKAny_24_8& color,
                                         std::int32_t renderStyle, double transparency) = 0;
};
using IViewport = NVKSmartPointer<IViewportInterface>;

class IViewportManagerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.shell.IViewportManager";

    /// Null while no window is open.
    virtual IViewport getViewport() = 0;
};
using IViewportManager = NVKSmartPointer<IViewportManagerInterface>;

/// The way to the shell's managers. Implemented by the service "kyt.lumo.plugin.shell.ShellEntities".
class IGetManagersInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.shell.IGetManagers";

    virtual IViewportManager getViewportManager() = 0;
};
using IGetManagers = NVKSmartPointer<IGetManagersInterface>;

} // namespace kyt::lumo::plugin::shell
