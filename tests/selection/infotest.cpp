/*
 * Checks the text dumps and topology queries for entities, features, references and highlights.
 * Entity and feature helpers ask a shared query tool about a small model whose ids are fixed, so
 * the expected strings can be spelled out in full. Larger dumps are built from smaller ones: a
 * feature's status contains an entity list, and a highlight contains the text of its reference. A
 * failed lookup appears as a marker in the text, or as -1, false or an empty string.
 */
#include "host/geometrylayer/geometrystore.h"
#include "host/geometrylayer/querytool.h"
#include "host/plugins/entitytypes.h"
#include "platform/kernel/servicenames.h"
#include "plugins/geomplugin/utilities/selection/entityinfo.h"
#include "plugins/geomplugin/utilities/selection/featureinfo.h"
#include "plugins/geomplugin/utilities/selection/geomentityrefinfo.h"
#include "plugins/geomplugin/utilities/selection/geomhighlightinfo.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry::Utility {
namespace {

using enum hrl::VTKEntityType;
using hrl::VTKFeatureSubtype;

/// An assembly with a part, whose sheet has the faces 7 to 20 in a row. The edge 21 lies between the first two.
class Dumps : public testing::Test {
protected:
    // The store numbers its objects one after another. Points fill the ids up to 6, so the first
    // face is 7 and the last 20, and the edge gets 21. The literal ids in the tests rely on this
    // order.
    Dumps() {
        store.addInstance(assembly, part);
        store.link(part, body);
        while (store.lastId() < 6)
            store.addPoint(part, {});
        while (store.lastId() < 20)
            store.link(body, store.add(Face));
        const int edge = store.add(Edge);
        store.link(7, edge);
        store.link(8, edge);
    }

    Application host;
    host::GeometryStore& store = host.get<host::GeometryStore>();
    const int assembly = store.addAssembly(u"Frame");
    const int part = store.addPart(u"Panel");
    const int body = store.add(SheetBody);
    const EntityInfo entities{host.share<host::QueryTool>()};
    const FeatureInfo features{host.share<host::QueryTool>()};
};

TEST_F(Dumps, ListEntities) {
    EXPECT_EQ(entities.getInfoOfList({}), "No Entity");
    // A single entry is written without the list frame and count; an unknown id gives an error
    // mark in place of its type.
    EXPECT_EQ(entities.getInfoOfList({-4}), "[-4,Error NULLSP]");
    EXPECT_EQ(entities.getInfoOfList({7, 8, 9}), "EntityList[3]:{ [7,FACE] [8,FACE] [9,FACE] }");
    // After every tenth entry the line breaks, even when nothing follows. The plain id list below
    // breaks only before an eleventh id.
    EXPECT_THAT(entities.getInfoOfList({7, 8, 9, 10, 11, 12, 13, 14, 15, 16}), testing::EndsWith(" [16,FACE]\r\n }"));
    EXPECT_EQ(entities.getInfoOfIDList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), " 1 2 3 4 5 6 7 8 9 10\r\n 11");
    // Groups follow the type and not the input, so the faces come first although the edge was
    // passed first.
    EXPECT_EQ(entities.getInfoOfSortList({21, 7, 8}), "FACE[2]{ 7 8}\r\nEDGE[1]{ 21}\r\n");
    EXPECT_EQ(entities.getInfoOfSortList({99}), "UNKNOWN[1]{ 99}\r\n");
}

TEST_F(Dumps, NameTypesOrSayThatTheyCannot) {
    // Some of these lie right beside named values, such as 12 after 11 and 40 before 41, so a name
    // table shifted by one entry would be noticed.
    for (const int unnamed : {-1, 12, 16, 40, 79})
        EXPECT_EQ(entities.getTypeInfo(unnamed), "UnKnow VTKEntityType") << unnamed;
    EXPECT_EQ(entities.getTypeInfo(11), "GENERALBODY");
    EXPECT_EQ(entities.getTypeInfo(41), "CONSTRAINT2D");
    EXPECT_EQ(entities.getTypeInfo(78), "eFeMesh");
    EXPECT_EQ(features.getTypeInfo(27), "Circular_Hole");
    EXPECT_EQ(features.getTypeInfo(28), "UnKnow_VTKFeatureSubtype");
}

TEST_F(Dumps, FollowTheTopologyUpAndDown) {
    EXPECT_THAT(entities.getRelatedTopologyListOfEntity(21, Face), ElementsAre(7, 8));
    EXPECT_THAT(entities.getRelatedTopologyListOfEntity(body, Edge), ElementsAre(21));
    // The edge 21 contributes 7 and 8, and the faces 8 and 9 stand for themselves. The result is
    // sorted without repeats, and the unknown 99 adds nothing.
    EXPECT_THAT(entities.getRelatedTopologyListOfEntityList({9, 21, 8, 99}, Face), ElementsAre(7, 8, 9));
    // An id goes under each of its parents, so 21 appears under both 7 and 8. A face counts as its
    // own parent, and ids without one are collected under -1.
    EXPECT_EQ(entities.getSortbyParentMap({21, 99, 8}, Face),
              (GeomIDInfo::IdGroups{{-1, {99}}, {7, {21}}, {8, {21, 8}}}));

    // With two faces to choose from, the first one linked is returned.
    EXPECT_EQ(entities.getParentIDByType(21, Face), 7);
    EXPECT_EQ(entities.getParentIDByType(part, Part), part);
    EXPECT_EQ(entities.getParentIDByType(7, SolidBody), -1);
    EXPECT_TRUE(entities.IsParentOfEntity(21, part));
    EXPECT_TRUE(entities.IsParentOfEntity(21, assembly));
    EXPECT_FALSE(entities.IsParentOfEntity(21, body));

    // Without a query tool the calls still answer, each with its usual value for failure.
    const EntityInfo withoutTool(nullptr);
    EXPECT_EQ(withoutTool.getInfo(7), "[7,Error NULLSP]");
    EXPECT_EQ(withoutTool.getParentIDByType(7, Part), -1);
    EXPECT_FALSE(withoutTool.IsParentOfEntity(7, part));
}

TEST_F(Dumps, DescribeFeatures) {
    // New features continue the numbering after the edge, as 22 and 23. Both refer to face 8,
    // which must appear once in the combined list at the end.
    const int fillet = store.addFeature(part, {VTKFeatureSubtype::Fillet, {21, 8}});
    const int hole = store.addFeature(part, {VTKFeatureSubtype::Hole, {8, 7}});

    EXPECT_EQ(features.getInfoOfList({fillet, 7}), "FeatureList[2]:{ [22,Fillet] [7,Error NULLSP] }");
    EXPECT_EQ(features.getInfoOfSortList({fillet, hole}), "Hole[1]{ 23}\r\nFillet[1]{ 22}\r\n");
    EXPECT_EQ(features.getStatusInfo(fillet),
              "[22,Fillet] status:{ IsSuppressed: NO;\r\nRelateEntities: EntityList[2]:{ [21,EDGE] [8,FACE] }");
    EXPECT_EQ(features.getStatusInfo(7), "");
    EXPECT_THAT(features.getRelatedEntities({fillet, hole, 7}), ElementsAre(7, 8, 21));
}

TEST_F(Dumps, DescribeReferencesAndHighlights) {
    // The largest unsigned value shows that the private id is printed unsigned: 4294967295 and not
    // -1.
    const CAEData::EntityReference edge{nullptr, host::registeredTypeId(GeomPluginEntityType::Edge), 0xFFFFFFFF, 3};
    const std::string edgeText = "privateId:4294967295 ; Type:[1001,EDGE] ; subId: 3 ; parentRef:0.";

    host.services().withdraw(ServiceName::geomPluginInitializer);
    // The type's name comes from a service. Without it the number is still printed, and a note
    // takes the place of the name.
    EXPECT_THAT(GeomEntityRefInfo().getInfo(edge), HasSubstr("[1001,NULLSP spGeomInitializer]"));
    host.services().restore(ServiceName::geomPluginInitializer);

    EXPECT_EQ(GeomEntityRefInfo().getInfoOfList({edge, edge}),
              "EntityRefList[2]:{\r\n" + edgeText + "\r\n" + edgeText + "\r\n}");
    EXPECT_EQ(GeomHighlightInfo().getInfo({edge, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}),
              "EntityRef:" + edgeText + "\r\n;SubIdxSeq:{Seq[11]:0,1,2,3,4,5,6,7,8,9,;\r\n10,}\r\n;");
    EXPECT_EQ(GeomHighlightInfo().getInfoOfList({}), "No HighlightSubIdx");
}

} // namespace
} // namespace kyt::lumo::plugin::geometry::Utility
