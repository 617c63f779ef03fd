#pragma once

#include "platform/kernel/eventmanager.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// Publishes events in the name of the geometry plug-in.
class GEOMUTIL_EXPORT GeomEventManager {
public:
    /// An event of the domain `EventDomain::geomPlugin`.
    static constexpr std::int32_t cancelCurrentOperationEvent = 117;

    /// The framework's result, or the generic failure without an application executive.
    static NVKResult_24_8 publishEvent(const Framework::NVKEvent& event, bool mayBeDeferred);

    static void pushlishCancelCurrentOpeEvent();

    /// Registers the domain if need be. 0 while it can't be had.
    static std::int64_t getResetPanelValueDomainId();
};

} // namespace kyt::lumo::plugin::geometry
