#include "plugins/geomplugin/utilities/environment/geomwaitcursor.h"

#include "plugins/geomplugin/utilities/framework/frameworkaccess.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Processor = appfw::ICmdProcessorInterface;

constexpr char publisher[] = "appfw.CommandSS";

/// Answers the domain that the event went to.
std::int64_t pushShowWait(const appfw::IFrameworkAccess& framework) {
    if (!framework)
        return 0;
    std::int64_t domainId = 0;
    if (const Framework::NVKIEventManager events = framework->getEventManager())
        events->getEventDomainId(EventDomain::cmdProcessor, domainId);
    framework->publishEvent(publisher, {domainId, Processor::showWaitCursorEvent}, false);
    return domainId;
}

void popShowWait(const appfw::IFrameworkAccess& framework, std::int64_t domainId) noexcept {
    try {
        if (framework)
            framework->publishEvent(publisher, {domainId, Processor::stopWaitCursorEvent}, false);
    } catch (...) { // NOLINT(bugprone-empty-catch): the reason follows
        // This runs in a destructor, and a cursor that stays is not worth ending the process for.
    }
}

} // namespace

GeomWaitCursor::GeomWaitCursor()
    : m_frameworkAccess(currentFrameworkAccess()), m_domainId(pushShowWait(m_frameworkAccess)) {}

GeomWaitCursor::~GeomWaitCursor() {
    popShowWait(m_frameworkAccess, m_domainId);
}

GeomShowWaitCursor::GeomShowWaitCursor() : m_domainId(pushShowWait(currentFrameworkAccess())) {}

GeomShowWaitCursor::~GeomShowWaitCursor() {
    popShowWait(currentFrameworkAccess(), m_domainId);
}

} // namespace kyt::lumo::plugin::geometry
