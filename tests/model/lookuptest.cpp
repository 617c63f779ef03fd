/*
 * Checks the look-ups that lead from entity references to models, nodes, vertices, markers and
 * mesh properties. The fixture supplies a body with three bars, and associateBody() links it to a
 * geometry body where a test needs one. Faults injected by step name break the path at a chosen
 * point. Besides the return value, the tests watch what happens to output arguments, since most
 * failures here must leave them as they were.
 */
#include "examples/shapes/shapes.h"
#include "host/appfw/entityframework.h"
#include "host/objectmodel/meshbody.h"
#include "host/objectmodel/model.h"
#include "platform/appfw/transformsnapsupport.h"
#include "platform/kernel/servicenames.h"
#include "plugins/geomplugin/utilities/environment/entityqueries.h"
#include "plugins/geomplugin/utilities/environment/meshhelper.h"
#include "plugins/geomplugin/utilities/framework/persistencelookup.h"
#include "plugins/geomplugin/utilities/selection/selectfilter.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using CAEData::EntityReference;
using hrl::HRLPointStruct;
using hrl::VTKEntityType;

// No look-up here yields this value, so finding it afterwards shows that the output was not
// written.
constexpr HRLPointStruct untouched = {-1, -1, -1};

/// Three bars along the x axis, on the nodes 10, 20, 30 and 40.
class ModelLookUps : public testing::Test {
protected:
    static host::MeshData bars() {
        host::MeshData mesh;
        // A bar takes the id of its right-hand node, so there are bars 20, 30 and 40. An id such
        // as 30 therefore names both a node and an element.
        for (u64 id = 10; id <= 40; id += 10) {
            mesh.addNode(id, {static_cast<double>(id), 0, 0});
            if (id > 10)
                mesh.addElement(id, host::ElementShape::Line, {id - 10, id});
        }
        return mesh;
    }

    NVKSmartPointer<host::GeomBody> associateBody() {
        const auto body =
            wire.body->part()->addGeomBody(u"Body", static_cast<int>(VTKEntityType::WireBody), {bodyId, "body"});
        wire.body->setGeomBody(body);
        return body;
    }

    static constexpr std::int32_t bodyId = 500;
    // The host has to stand before the mesh handle: members are initialised in the order of their
    // declaration, and addMesh() needs the host.
    Application host;
    const host::MeshHandle wire = addMesh(host, bars());
};

TEST_F(ModelLookUps, GiveTheCurrentModelOrTheFailureOnTheWay) {
    CAEData::IModel model;
    for (const char* step : {"getSession", "getCurrentModel"}) {
        host.faults().fail(step, NVKResult_24_8(77));
        EXPECT_THAT(getCurrentPersistenceModel(model), HasCode(77)) << step;
        // Here the step claims success although it was made to deliver nothing, which must still
        // come out as a failure.
        host.faults().fail(step, success());
        EXPECT_THAT(getCurrentPersistenceModel(model), IsGenericFailure()) << step;
        // Without this, the fault in the session would hide the one in the next step.
        host.faults().clear();
    }
    EXPECT_OK(getCurrentPersistenceModel(model));
    EXPECT_EQ(model, host.share<host::Model>());
}

TEST_F(ModelLookUps, FindANodeThroughItsPartOrItsInstance) {
    EntityReference node = wire.body->nodeReference(30);
    // The same node id is looked up through two kinds of holder, and both must lead to the same
    // place.
    for (const NVKIService& holder : {node.service, NVKIService(wire.body->part()->getInstances()[0])}) {
        node.service = holder;
        HRLPointStruct location;
        EXPECT_TRUE(Utility::getNodeLocation(node, location));
        EXPECT_EQ(location, (HRLPointStruct{30, 0, 0}));
    }

    HRLPointStruct location = untouched;
    // In turn: an empty reference, one that names no node, a node id that doesn't exist, and an
    // element that shares its id with a node.
    for (const EntityReference& other :
         {EntityReference(), wire.reference, wire.body->nodeReference(31), wire.body->elementReference(30)})
        EXPECT_FALSE(Utility::getNodeLocation(other, location));
    host.faults().fail("getCoordinates");
    EXPECT_FALSE(Utility::getNodeLocation(node, location));
    EXPECT_EQ(location, untouched);
}

TEST_F(ModelLookUps, ReportOnlyAnExceptionOnTheWayToTheMeshPart) {
    const EntityReference node = wire.body->nodeReference(30);
    testing::internal::CaptureStderr();

    host.faults().raise("resolveReference");
    EXPECT_FALSE(getNodeFromEntityReference(node));
    host.faults().raise("getMeshParts");
    EXPECT_FALSE(getMeshPartFromEntityReference(node));

    // The comparison is exact, so the exception in resolveReference must have passed without a
    // word.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: PFWHelper - get IMeshPart by INode EntityReference error. \n");
}

TEST_F(ModelLookUps, RelateANodeToAVertexOnlyIfItsFirstSubMeshIsJustThat) {
    const SelectFilter filter; // The first one learns the type ids.
    const auto body = associateBody();
    const auto lay = [&](VTKEntityType kind, std::int32_t id, NVKSequence<u64> nodes) {
        wire.mesh->feMeshes()[0]->addSubMesh(body->addGeometry(static_cast<int>(kind), {id, ""}), {.nodeIds = nodes});
    };
    // The order matters, because the first sub-mesh that holds a node decides. Node 30 is met in
    // edge 502 before vertex 503.
    lay(VTKEntityType::Vertex, 501, {10});
    lay(VTKEntityType::Edge, 502, {20, 30});
    lay(VTKEntityType::Vertex, 503, {30});
    lay(VTKEntityType::Edge, 504, {40});

    EntityReference vertex;
    EXPECT_TRUE(Utility::getNodeRelatedVertex(wire.body->nodeReference(10), vertex));
    EXPECT_EQ(vertex.privateId, 501);
    // The edge found first has two nodes, so it is turned down before the output is touched, and
    // 501 remains from the previous call.
    EXPECT_FALSE(Utility::getNodeRelatedVertex(wire.body->nodeReference(30), vertex));
    EXPECT_EQ(vertex.privateId, 501);
    // Edge 504 has a single node like a vertex, but is of the wrong kind. In this case the output
    // is cleared.
    EXPECT_FALSE(Utility::getNodeRelatedVertex(wire.body->nodeReference(40), vertex));
    EXPECT_EQ(vertex, EntityReference());
}

TEST_F(ModelLookUps, AskForTheNodeTypeUntilItIsKnown) {
    const std::uint32_t nodeType = wire.body->nodeReference(10).typeId;
    host.faults().fail("getTypeId");
    EXPECT_FALSE(Utility::isNode(nodeType));
    host.faults().clear();
    EXPECT_TRUE(Utility::isNode(nodeType));
    // The type was learned by the successful call, so the failing service no longer matters; the
    // earlier failure, in contrast, was not remembered.
    host.faults().fail("getTypeId");
    EXPECT_TRUE(Utility::isNode(nodeType));
}

/// A plug-in's entity, which has a point and a normal but no axis.
class DatumPlane final : public NVKExtends<host::Object, appfw::ITransformSnapSupportInterface> {
public:
    DatumPlane() : NVKExtends(u"Test::DatumPlane", u"Plane") {}

    bool getSnapPoint(HRLPointStruct& point) const override {
        point = {1, 2, 3};
        return true;
    }
    bool getSnapAxis(HRLPointStruct&, HRLPointStruct&) const override { return false; }
    bool getSnapPlane(HRLPointStruct& point, HRLPointStruct& normal) const override {
        normal = {0, 0, 1};
        // The point comes from getSnapPoint(), so the plane and the point can't disagree.
        return getSnapPoint(point);
    }
};

TEST_F(ModelLookUps, PlaceMarkersWhereTheEntityLetsThemSnap) {
    const EntityReference plane = host.get<host::Model>().create<DatumPlane>(*wire.body->part())->getEntityReference();

    HRLPointStruct answer = untouched;
    EXPECT_FALSE(Utility::getMarkerLocation(wire.reference, answer));
    // The plane offers no axis, so there is no direction, although it does have a normal.
    EXPECT_FALSE(Utility::getMarkerDirection(plane, answer));
    EXPECT_EQ(answer, untouched);
    EXPECT_TRUE(Utility::getMarkerLocation(plane, answer));
    EXPECT_EQ(answer, (HRLPointStruct{1, 2, 3}));
    EXPECT_TRUE(Utility::getMarkerNormal(plane, answer));
    EXPECT_EQ(answer, (HRLPointStruct{0, 0, 1}));
}

TEST_F(ModelLookUps, ReadThePropertiesOfTheLivingMeshesOnABody) {
    // With the geometry layer gone, the mesh properties alone decide whether the body counts as
    // solid.
    host.services().withdraw(ServiceName::geometryLayer);
    const Utility::MeshHelper helper;
    associateBody();
    NVKSequence<CAEData::MeshProperties> properties;
    // The body is associated, but its mesh has no properties yet. The order then reads -1.
    EXPECT_THAT(helper.getMeshPropertiesForBody(bodyId, properties), IsGenericFailure());
    EXPECT_EQ(helper.getMeshOrderForBody(bodyId), -1);

    wire.mesh->feMeshes()[0]->setMeshProperties({.meshType = 8, .meshOrder = 1});
    wire.body->addMesh(shapes::quadPlate(1, 1)).mesh->feMeshes()[0]->setMeshProperties({.meshType = 9, .meshOrder = 2});
    EXPECT_OK(helper.getMeshPropertiesForBody(bodyId, properties));
    EXPECT_THAT(properties, SizeIs(2));
    EXPECT_TRUE(helper.isSolidAndAssociatedTHDMeshMesh(bodyId));

    // Once the first mesh is marked as deleted it is passed over, and the second one, with order
    // 2, answers.
    wire.mesh->setDeleted(true);
    EXPECT_EQ(helper.getMeshOrderForBody(bodyId), 2);
    EXPECT_FALSE(helper.isSolidAndAssociatedTHDMeshMesh(bodyId));

    host.faults().fail("getProperties", NVKResult_24_8(77));
    // The failure code is passed on, and the two entries read earlier stay in the list.
    EXPECT_THAT(helper.getMeshPropertiesForBody(bodyId, properties), HasCode(77));
    EXPECT_THAT(properties, SizeIs(2));

    // The geometry layer knows of no solid with that id.
    host.faults().clear();
    // The first mesh is brought back so that the answer below depends on the restored geometry
    // layer and not on a deleted mesh.
    wire.mesh->setDeleted(false);
    host.services().restore(ServiceName::geometryLayer);
    EXPECT_FALSE(helper.isSolidAndAssociatedTHDMeshMesh(bodyId));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
