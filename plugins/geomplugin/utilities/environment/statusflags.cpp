#include "plugins/geomplugin/utilities/environment/statusflags.h"

#include <algorithm>

namespace kyt::lumo::plugin::geometry {

bool GeomOptionValuManager::s_autoColorOption = false;
bool GeomSpecialStatusManager::s_bInFillerPreview = false;
bool GeomSpecialStatusManager::s_bInHRLTrackin = false;

namespace Utility {

int AutoDisableDDMRefresh::m_disableDDMRefreshCount = 0;

AutoDisableDDMRefresh::AutoDisableDDMRefresh() {
    ++m_disableDDMRefreshCount;
}

AutoDisableDDMRefresh::~AutoDisableDDMRefresh() {
    m_disableDDMRefreshCount = std::max(m_disableDDMRefreshCount - 1, 0);
}

AutoRevertAutoColorOption::AutoRevertAutoColorOption(bool enabled)
    : m_savedValue(GeomOptionValuManager::getAutoColorOption()) {
    GeomOptionValuManager::setAutoColorOption(enabled);
}

AutoRevertAutoColorOption::~AutoRevertAutoColorOption() {
    GeomOptionValuManager::setAutoColorOption(m_savedValue);
}

} // namespace Utility
} // namespace kyt::lumo::plugin::geometry
