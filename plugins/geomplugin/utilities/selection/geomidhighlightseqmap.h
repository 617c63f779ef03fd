#pragma once

#include "platform/display/highlight.h"
#include "platform/geometrylayer/hrltypes.h"
#include "platform/kernel/result.h"
#include "plugins/geomplugin/utilities/export.h"

#include <absl/container/flat_hash_map.h>

#include <map>

namespace kyt::lumo::plugin::geometry::Utility {

/// One displayed entity with its sub-entities.
struct HighLightEntityData {
    CAEData::EntityReference entityRef;
    hrl::HRLLongList vtkIds;

    /// 0, 1, ... for all of `vtkIds`, kept so that highlighting a whole representation copies nothing.
    NVKSequence<unsigned> subIdxSeq;
};

/// Translates between the geometry layer's ids and the display's highlight records, for one representation.
///
/// An entity's key is the private id of its reference, and entities are always walked by ascending key. Ids,
/// entities and indices that aren't registered are skipped. Not safe for use by two threads at once.
class GEOMUTIL_EXPORT GeomIDHighLightSeqMap {
public:
    explicit GeomIDHighLightSeqMap(int refParentID) : m_refParentID(refParentID) {}

    /// The representation's id. In a list of ids it stands for everything.
    int getRefParentID() const { return m_refParentID; }

    /// Replaces an entity with the same key. An id that another entity has passes to this one.
    NVKResult_24_8 insertEntityRef(const CAEData::EntityReference& ref, const hrl::HRLLongList& vtkIds);
    void updateEntityRefParentRef(const NVKIService& service);
    NVKResult_24_8 clear();

    /// Appends one record for each entity that has any of `vtkIds`, its indices in the order of the ids.
    NVKResult_24_8 getHightLightSeq(const hrl::HRLLongList& vtkIds, ddm::highlightEntitySequence& records) const;

    /// Appends one record for each entity, with all its indices.
    void getAllHighlightSubEntities(ddm::highlightEntitySequence& records) const;

    /// Replaces `vtkIds`.
    NVKResult_24_8 getVtkIdList(const ddm::highlightEntitySequence& records, hrl::HRLLongList& vtkIds) const;

    /// The reference of a sub-entity: its entity's, with its own id as private id and its index as sub id.
    /// Empty when there is no such sub-entity.
    CAEData::EntityReference getEntityRef(const CAEData::EntityReference& ref, int index) const;
    CAEData::EntityReference getEntityRef(int vtkId) const;

    /// An entity's main reference has the number of its sub-entities as sub id.
    bool getMainEntityRef(unsigned typeId, CAEData::EntityReference& ref) const;
    CAEData::EntityReferenceSequence getMainEntityRefSeq() const;

    /// Of the first entity of that type.
    hrl::HRLLongList getSubEntityIdsByType(unsigned typeId) const;
    u64 getSubEntitySizeByType(unsigned typeId) const;

    /// The faces that no other region shares.
    hrl::HRLLongList getRegionFaces() const;

    /// Counts the shared faces as well.
    int getRegionfaceCount() const;

private:
    const HighLightEntityData* findEntity(int key) const;
    const HighLightEntityData* firstEntityOfType(unsigned typeId) const;
    void forgetIdsOf(int key);

    // These two always have the same keys.
    absl::flat_hash_map<int, int> m_idToEntityKey;
    absl::flat_hash_map<int, unsigned> m_idToSubIdx;

    std::map<int, HighLightEntityData> m_entityData;
    int m_refParentID;
};

} // namespace kyt::lumo::plugin::geometry::Utility
