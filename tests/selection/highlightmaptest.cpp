/*
 * Exercises the translation between element ids and highlight records, each of which names an
 * entity and indices into that entity's id list. One map covers a single representation; the
 * manager keeps a map per representation and joins their answers. Most checks insert id lists,
 * turn ids into records, and turn those back into ids. Others replace or clear data in between and
 * expect stale ids and records to be skipped without an error.
 */
#include "host/plugins/entitytypes.h"
#include "plugins/geomplugin/utilities/selection/geomrepidhighlightidxmapmanager.h"
#include "tests/support/testing.h"

#include <thread>

namespace kyt::lumo::plugin::geometry::Utility {
namespace {

using CAEData::EntityReference;
using hrl::HRLLongList;
using testing::FieldsAre;

constexpr int rep = 100;
constexpr unsigned faceType = host::registeredTypeId(GeomPluginEntityType::NormalFace);
constexpr unsigned sharedFaceType = host::registeredTypeId(GeomPluginEntityType::SharedFace);
constexpr unsigned edgeType = host::registeredTypeId(GeomPluginEntityType::Edge);

// Packs the representation above five low bits that hold the slot: representation 100 with slot 1
// gives 100 * 32 + 1 = 3201. A slot of 32 or more would run into the next representation.
EntityReference entityOf(int representation, unsigned slot, unsigned typeId) {
    return {nullptr, typeId, (static_cast<unsigned>(representation) << 5) + slot, 0};
}

const EntityReference faces = entityOf(rep, 0, faceType);
const EntityReference edges = entityOf(rep, 1, edgeType);

auto Record(const EntityReference& entity, const NVKSequence<unsigned>& indices) {
    return FieldsAre(entity, indices);
}

// A template, because the single map and the manager offer the same translation methods.
template <class Map>
ddm::highlightEntitySequence recordsOf(const Map& map, const HRLLongList& ids) {
    ddm::highlightEntitySequence records;
    EXPECT_OK(map.getHightLightSeq(ids, records));
    return records;
}

template <class Map>
HRLLongList idsOf(const Map& map, const ddm::highlightEntitySequence& records) {
    // The -1 must be gone afterwards, which shows that the call replaces the list instead of
    // appending to it.
    HRLLongList ids = {-1};
    EXPECT_OK(map.getVtkIdList(records, ids));
    return ids;
}

// The position in each list is the sub-index: 21 and 22 become 0 and 1 of the edges, while 7, 8
// and 9 become 0, 1 and 2 of the faces. Edges go in first, so insertion order cannot explain why
// faces come out first.
GeomIDHighLightSeqMap facesAndEdges() {
    GeomIDHighLightSeqMap map(rep);
    map.insertEntityRef(edges, {21, 22});
    map.insertEntityRef(faces, {7, 8, 9});
    return map;
}

TEST(HighlightMap, TurnsIdsIntoRecordsAndBack) {
    const auto map = facesAndEdges();

    // Ids are gathered by entity, so the mixed order is lost, but within an entity order and
    // repeats remain: 9, 7, 9 gives 2, 0, 2. The unknown 555 is dropped.
    const auto records = recordsOf(map, {22, 9, 555, 7, 9});

    EXPECT_THAT(records, ElementsAre(Record(faces, {2, 0, 2}), Record(edges, {1})));
    EXPECT_THAT(idsOf(map, records), ElementsAre(9, 7, 9, 22));
    // Index 3 is past the end of the three faces, and no entity was inserted for slot 2. Only
    // index 1 remains, which is id 8.
    EXPECT_THAT(idsOf(map, {{faces, {3, 1}}, {entityOf(rep, 2, edgeType), {0}}}), ElementsAre(8));
    // The representation's own id stands for all its entities with all their indices. Naming 22
    // and 7 as well adds no repeats.
    EXPECT_THAT(recordsOf(map, {22, rep, 7}), ElementsAre(Record(faces, {0, 1, 2}), Record(edges, {0, 1})));
}

TEST(HighlightMap, ReplacingAnEntityForgetsOnlyTheIdsThatItStillHad) {
    auto map = facesAndEdges();
    // Id 9 now leads to the edges, yet the face list still holds it at index 2. The two directions
    // are stored apart and may differ.
    map.insertEntityRef(edges, {21, 9});
    EXPECT_THAT(idsOf(map, {{faces, {2}}}), ElementsAre(9));

    // Replacing the faces must forget 7 but not 9, whose entry has belonged to the edges since the
    // step above. Erasing all old face ids would break the lookup of 9.
    map.insertEntityRef(faces, {30, 8});

    EXPECT_THAT(recordsOf(map, {7, 22}), IsEmpty());
    EXPECT_THAT(recordsOf(map, {8, 30, 9}), ElementsAre(Record(faces, {1, 0}), Record(edges, {1})));
}

TEST(HighlightMap, MakesReferencesOfEntitiesAndSubEntities) {
    auto map = facesAndEdges();
    const NVKIService owner = makeService<NVKImplements<>>();
    // Set after the insertions, the parent must still appear in every reference handed out below.
    map.updateEntityRefParentRef(owner);

    // For a sub-entity the private id is the element id and subId its index. For a main entity
    // subId is the number of its sub-entities, 3 and 2 here.
    EXPECT_EQ(map.getEntityRef(9), (EntityReference{owner, faceType, 9, 2}));
    EXPECT_EQ(map.getEntityRef(edges, 1), (EntityReference{owner, edgeType, 22, 1}));
    EXPECT_EQ(map.getEntityRef(edges, 2), EntityReference());
    EXPECT_EQ(map.getEntityRef(edges, -1), EntityReference());
    EXPECT_THAT(map.getMainEntityRefSeq(), ElementsAre(EntityReference{owner, faceType, faces.privateId, 3},
                                                       EntityReference{owner, edgeType, edges.privateId, 2}));

    map.clear();
    EXPECT_EQ(map.getEntityRef(9), EntityReference());
}

TEST(HighlightMapManager, TranslatesAcrossRepresentationsUntilTheyAreCleared) {
    const EntityReference otherFaces = entityOf(3, 0, faceType);
    GeomRepIDHighLightIdxMapManager manager;
    manager.insertRepData(rep, faces, {7, 8, 9});
    // Id 9 occurs in both representations, so looking it up has to yield a record from each.
    manager.insertRepData(3, otherFaces, {9, 40});

    const auto records = recordsOf(manager, {7, 9, 555});
    EXPECT_THAT(records, ElementsAre(Record(otherFaces, {0}), Record(faces, {0, 2})));
    // The records go in swapped, but the ids still come out with representation 3 first: 9, then 7
    // and 9.
    EXPECT_THAT(idsOf(manager, {records[1], records[0]}), ElementsAre(9, 7, 9));

    // A map obtained earlier stays usable after its representation is cleared, so a reader is not
    // left with a dangling pointer.
    const auto kept = manager.getRep(rep);
    manager.clearRepData(rep);
    EXPECT_THAT(recordsOf(manager, {7, 9}), ElementsAre(Record(otherFaces, {0})));
    EXPECT_THAT(idsOf(manager, records), ElementsAre(9));
    EXPECT_THAT(kept->getSubEntityIdsByType(faceType), ElementsAre(7, 8, 9));

    manager.insertRepData(rep, faces, {7});
    EXPECT_THAT(recordsOf(manager, {7}), ElementsAre(Record(faces, {0})));

    manager.clear();
    EXPECT_EQ(manager.getRep(3), nullptr);
}

TEST(HighlightMapManager, AnswersByType) {
    Application host;
    GeomRepIDHighLightIdxMapManager manager;
    manager.insertRepData(rep, faces, {7, 8, 9});
    manager.insertRepData(rep, entityOf(rep, 2, sharedFaceType), {10});

    EXPECT_THAT(manager.getRegionFaces(rep), ElementsAre(7, 8, 9));
    // The count takes in the shared face 10 besides the three normal ones, whereas the list above
    // holds normal faces only.
    EXPECT_EQ(manager.getRegionfaceCount(rep), 4);
    EXPECT_EQ(manager.getSubEntitySizeByType(sharedFaceType, rep), 1u);
    EXPECT_THAT(manager.getSubEntityIdsByType(faceType, 3), IsEmpty());

    EntityReference main;
    EXPECT_OK(manager.getMainEntityRef(rep, faceType, main));
    // A missing representation leaves the output as it was, with the 3 from the call before. A
    // missing type resets it to an empty reference.
    EXPECT_THAT(manager.getMainEntityRef(3, faceType, main), IsGenericFailure());
    EXPECT_EQ(main.subId, 3u);
    EXPECT_THAT(manager.getMainEntityRef(rep, edgeType, main), IsGenericFailure());
    EXPECT_EQ(main, EntityReference());
}

TEST(HighlightMapManager, ServesSeveralThreads) {
    constexpr int sharedId = 1;
    GeomRepIDHighLightIdxMapManager manager;
    const auto work = [&](int firstRep) {
        for (int own = firstRep; own < firstRep + 200; ++own) {
            manager.insertRepData(own, entityOf(own, 0, faceType), {sharedId, -own});
            EXPECT_NE(manager.getRep(own), nullptr);
            // Uses the id that only this representation has. A lookup of sharedId would vary with
            // what the other threads have inserted at that moment.
            EXPECT_THAT(idsOf(manager, recordsOf(manager, {-own})), ElementsAre(-own));
            if (own != firstRep)
                manager.clearRepData(own);
        }
    };

    {
        // The threads are joined at the end of this block, so the check below sees their final
        // state. Each leaves only its first representation, hence three records.
        const std::jthread threads[] = {std::jthread(work, 1000), std::jthread(work, 2000), std::jthread(work, 3000)};
    }

    EXPECT_THAT(recordsOf(manager, {sharedId}), SizeIs(3));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry::Utility
