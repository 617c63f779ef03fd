/*
 * Writes the fields of one entity reference as a single line of text.
 */
#include "plugins/geomplugin/utilities/selection/geomentityrefinfo.h"

#include "plugins/geomplugin/utilities/selection/typenames.h"

#include <sstream>

namespace kyt::lumo::plugin::geometry::Utility {

std::string GeomEntityRefInfo::getInfo(const CAEData::EntityReference& ref) const {
    std::ostringstream text;
    // A new stream takes the global locale, which may group digits; the classic one writes 1234567
    // and not 1,234,567.
    text.imbue(std::locale::classic());
    text << "privateId:" << ref.privateId << " ; Type:[" << ref.typeId << ',' << getRegisteredTypeName(ref.typeId)
         << "] ; subId: " << ref.subId << " ; parentRef:" << ref.service.get() << '.';
    return text.str();
}

} // namespace kyt::lumo::plugin::geometry::Utility
