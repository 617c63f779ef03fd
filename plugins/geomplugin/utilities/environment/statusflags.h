#pragma once

#include "plugins/geomplugin/utilities/export.h"

// Flags that the geometry plug-in's commands share, and the guards that hold one for a scope.
namespace kyt::lumo::plugin::geometry {

class GEOMUTIL_EXPORT GeomOptionValuManager {
public:
    /// Whether new bodies get a colour of their own.
    static bool getAutoColorOption() { return s_autoColorOption; }
    static void setAutoColorOption(bool enabled) { s_autoColorOption = enabled; }

private:
    static bool s_autoColorOption;
};

class GEOMUTIL_EXPORT GeomSpecialStatusManager {
public:
    static bool isInFillerPreview() { return s_bInFillerPreview; }
    static void setFillerPreviewing(bool previewing) { s_bInFillerPreview = previewing; }

    /// Whether the geometry layer is tracking changes.
    static bool isInHRLTracking() { return s_bInHRLTrackin; }
    static void setInHRLTracking(bool tracking) { s_bInHRLTrackin = tracking; }

private:
    static bool s_bInFillerPreview;
    static bool s_bInHRLTrackin;
};

namespace Utility {

/// Asks that the display is not refreshed while it lives.
class GEOMUTIL_EXPORT AutoDisableDDMRefresh {
public:
    AutoDisableDDMRefresh();
    ~AutoDisableDDMRefresh();

    /// The number of live guards, never below 0. The plug-in reads it.
    static int m_disableDDMRefreshCount;
};

/// Gives the auto-colour option a value for as long as it lives.
class GEOMUTIL_EXPORT AutoRevertAutoColorOption {
public:
    explicit AutoRevertAutoColorOption(bool enabled);
    ~AutoRevertAutoColorOption();

private:
    bool m_savedValue;
};

} // namespace Utility
} // namespace kyt::lumo::plugin::geometry
