/*
 * Answers questions about entities that are known by reference or type id. Marker queries ask the
 * entity's snap support, while node queries go through the persistent node to its coordinates or
 * its mesh. Type tests compare ids, and the search for a node's vertex uses one of them to check
 * what it found. A missing service or object along the way makes a location, direction or vertex
 * query answer false.
 */
#include "plugins/geomplugin/utilities/environment/entityqueries.h"

#include "platform/appfw/entityframework.h"
#include "platform/appfw/transformsnapsupport.h"
#include "platform/plugins/geomplugin.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/framework/persistencelookup.h"
#include "plugins/geomplugin/utilities/selection/selectfilter.h"

namespace kyt::lumo::plugin::geometry::Utility {

using namespace CAEData;
using hrl::HRLPointStruct;

namespace {

/// `ask` is given the entity's snap support and a zeroed answer, which reaches `answer` only if it succeeds.
template <class Ask>
bool snap(const EntityReference& entity, HRLPointStruct& answer, Ask ask) {
    // Each step may give null, and the next is tried only if the one before succeeded. An entity
    // without snap support therefore ends as false.
    const auto rootManager = quietCast<appfw::IRootManager>(GeomServiceUtility::getEntityFW());
    const auto support =
        rootManager ? quietCast<appfw::ITransformSnapSupport>(rootManager->getEntity(entity)) : nullptr;
    // The query writes to a local value, so a failed one can't leave a half-filled answer with the
    // caller.
    HRLPointStruct found;
    if (!support || !ask(*support, found))
        return false;
    answer = found;
    return true;
}

/// That of the node's first element.
IFEMesh feMeshOf(const INode& node) {
    // An owner that isn't a mesh part gives an empty list, and so a null mesh, just like a node
    // without elements.
    const auto meshPart = quietCast<IMeshPart>(node->getOwner());
    const NVKSequence<IElement> elements =
        meshPart ? meshPart->getNodeElements(node->getId()) : NVKSequence<IElement>();
    return !elements.empty() && elements.front() ? elements.front()->getFEMesh() : nullptr;
}

/// The geometry of the first sub-mesh that holds the node, if that holds no other.
IGeometry geometryOfLoneNode(const IFEMesh& feMesh, u64 nodeId) {
    // The first sub-mesh that holds the node decides, and later ones aren't looked at. For node 7,
    // a sub-mesh with the ids {7} gives its geometry, while {7, 8} gives null.
    for (const IMesh& mesh : feMesh->getSubMeshes()) {
        const NVKSequence<u64> nodeIds = mesh->getNodeIds();
        if (std::ranges::find(nodeIds, nodeId) != nodeIds.end())
            return nodeIds.size() == 1 ? mesh->getGeometry() : nullptr;
    }
    return nullptr;
}

} // namespace

bool getMarkerLocation(const EntityReference& entity, HRLPointStruct& location) {
    return snap(entity, location,
                [](const auto& support, HRLPointStruct& found) { return support.getSnapPoint(found); });
}

bool getMarkerDirection(const EntityReference& entity, HRLPointStruct& direction) {
    return snap(entity, direction, [](const auto& support, HRLPointStruct& found) {
        // The support also hands out a point on the axis, which isn't wanted here; only the second
        // output is the direction.
        HRLPointStruct point;
        return support.getSnapAxis(point, found);
    });
}

bool getMarkerNormal(const EntityReference& entity, HRLPointStruct& normal) {
    return snap(entity, normal, [](const auto& support, HRLPointStruct& found) {
        // As with the axis, the point is dropped and the second output is kept.
        HRLPointStruct point;
        return support.getSnapPlane(point, found);
    });
}

bool getNodeLocation(const EntityReference& node, HRLPointStruct& location) {
    const INode persistentNode = getNodeFromEntityReference(node);
    // Filled separately, so `location` changes only if the node has given its coordinates.
    HRLPointStruct found;
    if (!persistentNode || persistentNode->getCoordinates(found).isFailure())
        return false;
    location = found;
    return true;
}

// Goes from the node to its mesh, to the geometry of the sub-mesh that holds this node alone, and
// then to that geometry's entity. If no such geometry is found, `vertex` stays untouched.
bool getNodeRelatedVertex(const EntityReference& node, EntityReference& vertex) {
    const INode persistentNode = getNodeFromEntityReference(node);
    const IFEMesh feMesh = persistentNode ? feMeshOf(persistentNode) : nullptr;
    const IGeometry geometry = feMesh ? geometryOfLoneNode(feMesh, persistentNode->getId()) : nullptr;
    if (!geometry)
        return false;

    EntityReference found;
    // The type id is looked at only after the reference was obtained. A lone node's geometry
    // needn't be a vertex, and if it isn't one, `vertex` is emptied rather than left alone.
    const bool isVertex = geometry->getEntityReference(found).isOk() && isVertexType(found.typeId);
    vertex = isVertex ? found : EntityReference();
    return isVertex;
}

std::uint32_t nodeTypeId() {
    // 0 stands for "not known yet". The lookup by name is repeated on each call until it gives
    // another value, which is then kept for the rest of the process.
    static std::uint32_t typeId = 0;
    if (typeId == 0)
        if (const auto initializer = quietCast<NVKIGeomInitiliazer>(GeomServiceUtility::getGeomInitializer()))
            initializer->getTypeId("Simulation.FEM.Node", typeId);
    return typeId;
}

bool isNode(std::uint32_t typeId) {
    return typeId == nodeTypeId();
}

bool isBodyType(std::uint32_t typeId) {
    return SelectFilter::static_isBodyType(typeId);
}

bool isFaceType(std::uint32_t typeId) {
    return SelectFilter::static_isFaceType(typeId);
}

bool isEdgeType(std::uint32_t typeId) {
    return SelectFilter::static_isEdgeType(typeId);
}

// This and the three tests above leave the decision to `SelectFilter`, so they agree with it on
// what each type is. A change there also affects which entities `getNodeRelatedVertex` accepts.
bool isVertexType(std::uint32_t typeId) {
    return SelectFilter::static_isVertexType(typeId);
}

} // namespace kyt::lumo::plugin::geometry::Utility
