#pragma once

#include "plugins/geomplugin/utilities/selection/geomidinfo.h"

namespace kyt::lumo::plugin::geometry::Utility {

/// Describes features by their subtype: "[3,Fillet]".
class GEOMUTIL_EXPORT FeatureInfo : public GeomIDInfo {
public:
    using GeomIDInfo::GeomIDInfo;

    std::string getInfo(const int& id) const override;
    std::string getDescInfo() const override { return "Feature"; }
    IdGroups getSortMapOfList(const NVKSequence<int>& ids) const override;
    std::string getTypeInfo(int key) const override;

    /// The feature with its related entities. Empty for an id that is no feature's.
    virtual std::string getStatusInfo(const int& id) const;

    /// Null for an id that is no feature's.
    hrl::NVKIVTKFeature getVtkFeatureByID(int id) const;
    hrl::VTKFeatureSubtype getFeatureType(int id) const;

    /// In the feature's own order.
    hrl::HRLLongList getRelatedEntities(const int& id) const;

    /// Ascending, each once.
    hrl::HRLLongList getRelatedEntities(const hrl::HRLLongList& ids) const;
};

} // namespace kyt::lumo::plugin::geometry::Utility
