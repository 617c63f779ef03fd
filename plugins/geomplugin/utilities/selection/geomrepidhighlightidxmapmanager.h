#pragma once

#include "plugins/geomplugin/utilities/selection/geomidhighlightseqmap.h"

#include <oneapi/tbb/mutex.h>

#include <memory>

namespace kyt::lumo::plugin::geometry::Utility {

/// Keeps a `GeomIDHighLightSeqMap` for each representation, and translates across all of them.
///
/// Any number of threads may call one manager. A map from `getRep` is outside that guarantee.
class GEOMUTIL_EXPORT GeomRepIDHighLightIdxMapManager {
public:
    bool insertRepData(int rep, const CAEData::EntityReference& ref, const hrl::HRLLongList& vtkIds);
    void updateEntityParentRefUnderRep(int rep, const NVKIService& service);
    bool clearRepData(int rep);
    bool clear();

    /// Null for an unknown representation.
    std::shared_ptr<GeomIDHighLightSeqMap> getRep(int rep) const;

    /// These two replace their output, which is ordered by ascending representation.
    NVKResult_24_8 getHightLightSeq(const hrl::HRLLongList& vtkIds, ddm::highlightEntitySequence& records) const;
    NVKResult_24_8 getVtkIdList(const ddm::highlightEntitySequence& records, hrl::HRLLongList& vtkIds) const;

    /// For an unknown representation these two fail and leave their output alone.
    NVKResult_24_8 getMainEntityRef(int rep, unsigned typeId, CAEData::EntityReference& ref) const;
    NVKResult_24_8 getMainEntityRefSeq(int rep, CAEData::EntityReferenceSequence& refs) const;

    hrl::HRLLongList getSubEntityIdsByType(unsigned typeId, int rep) const;
    u64 getSubEntitySizeByType(unsigned typeId, int rep) const;
    hrl::HRLLongList getRegionFaces(int rep) const;
    int getRegionfaceCount(int rep) const;

protected:
    tbb::mutex& getMutex() const { return m_mutex; }

    // The caller of these holds the mutex.
    std::shared_ptr<GeomIDHighLightSeqMap> addRep(int rep);
    bool clearRepIdMapData(int rep);

private:
    std::shared_ptr<GeomIDHighLightSeqMap> findRep(int rep) const;

    absl::flat_hash_map<int, std::shared_ptr<GeomIDHighLightSeqMap>> m_repSeqMaps;

    // Both hold one element for each registration, repeats included.
    absl::flat_hash_map<int, hrl::HRLLongList> m_idToReps;
    absl::flat_hash_map<int, hrl::HRLLongList> m_repToIds;

    mutable tbb::mutex m_mutex;
};

} // namespace kyt::lumo::plugin::geometry::Utility
