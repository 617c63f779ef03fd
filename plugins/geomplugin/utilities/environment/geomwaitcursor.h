#pragma once

#include "platform/appfw/frameworkaccess.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// Shows the wait cursor for as long as it lives. Guards may nest.
class GEOMUTIL_EXPORT GeomWaitCursor {
public:
    GeomWaitCursor();
    ~GeomWaitCursor();

private:
    appfw::IFrameworkAccess m_frameworkAccess;
    std::int64_t m_domainId;
};

/// As `GeomWaitCursor`, but it doesn't hold on to the application in between.
class GEOMUTIL_EXPORT GeomShowWaitCursor {
public:
    GeomShowWaitCursor();
    ~GeomShowWaitCursor();

private:
    std::int64_t m_domainId;
};

} // namespace kyt::lumo::plugin::geometry
