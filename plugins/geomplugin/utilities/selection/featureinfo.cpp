/*
 * Resolves ids to features and builds item texts, groups and related-entity lists on that one
 * lookup. The lookup gives null for an id that is no feature's, and the other methods turn this
 * into an error text, an empty result or the Unknown subtype.
 */
#include "plugins/geomplugin/utilities/selection/featureinfo.h"

#include "plugins/geomplugin/utilities/selection/entityinfo.h"
#include "plugins/geomplugin/utilities/selection/typenames.h"

namespace kyt::lumo::plugin::geometry::Utility {

std::string FeatureInfo::getInfo(const int& id) const {
    return getVtkFeatureByID(id) ? itemText(id, featureSubtypeName(getFeatureType(id))) : missingItemText(id);
}

// An id that is no feature's isn't dropped but lands in the group of the Unknown subtype.
GeomIDInfo::IdGroups FeatureInfo::getSortMapOfList(const NVKSequence<int>& ids) const {
    IdGroups groups;
    for (const int id : ids)
        groups[static_cast<int>(getFeatureType(id))].push_back(id);
    return groups;
}

std::string FeatureInfo::getTypeInfo(int key) const {
    return featureSubtypeName(static_cast<hrl::VTKFeatureSubtype>(key));
}

std::string FeatureInfo::getStatusInfo(const int& id) const {
    if (!getVtkFeatureByID(id))
        return {};
    // Readers of the traces know this text with its brace left open.
    return getInfo(id) + " status:{ IsSuppressed: NO;\r\nRelateEntities: " +
           EntityInfo(getQueryTool()).getInfoOfList(getRelatedEntities(id));
}

hrl::NVKIVTKFeature FeatureInfo::getVtkFeatureByID(int id) const {
    // Ids that aren't known have the Unknown type, so this test stops them too, before a cast is
    // tried.
    if (getEntityType(id) != hrl::VTKEntityType::Feature)
        return nullptr;
    return quietCast<hrl::NVKIVTKFeature>(getVTKEntityByID(id));
}

hrl::VTKFeatureSubtype FeatureInfo::getFeatureType(int id) const {
    hrl::VTKFeatureSubtype subtype = hrl::VTKFeatureSubtype::Unknown;
    if (const auto feature = getVtkFeatureByID(id))
        feature->getFeatureSubtype(subtype);
    return subtype;
}

hrl::HRLLongList FeatureInfo::getRelatedEntities(const int& id) const {
    hrl::HRLLongList related;
    if (const auto feature = getVtkFeatureByID(id))
        feature->getRelatedEntities(related);
    return related;
}

// Features that share an entity would list it twice: related lists {5,3} and {3,9} come out as 3,
// 5, 9.
hrl::HRLLongList FeatureInfo::getRelatedEntities(const hrl::HRLLongList& ids) const {
    hrl::HRLLongList related;
    for (const int id : ids)
        related.append(getRelatedEntities(id));
    return sortedWithoutRepeats(std::move(related));
}

} // namespace kyt::lumo::plugin::geometry::Utility
