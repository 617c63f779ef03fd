/*
 * Copies the topology of a facet body into plain records and brings the body back to the state
 * that such records describe. `getResolveData` only reads. `resolveData` clears the present state,
 * fills the four lists with known or new objects under the recorded ids, and then has
 * `applyRecords` write the records into them. Objects and records meet by id alone, so an object
 * needs its id and its place in a list before its record is handed over.
 */
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/facetbody/snapshot/geomfacetbodyresolvedata.h"

namespace kyt::lumo::plugin::geometry {

namespace {

template <class Topo, class Data>
NVKSequence<Data> recordsOf(const TopoList<Topo>& topos, Data (Topo::Interface::*getData)() const) {
    NVKSequence<Data> records;
    records.reserve(topos.size());
    for (const Topo& topo : topos)
        records.push_back((*topo.*getData)());
    return records;
}

// Looks up each object by id, not by position, because a list can be shorter than its records: an
// object that could not be created was never added. Its record is skipped.
template <class Topo, class Data>
void handOver(const NVKSequence<Data>& records, const TopoList<Topo>& topos,
              void (Topo::Interface::*setData)(const Data&)) {
    for (const Data& record : records)
        if (const Topo topo = topos.find(record.id))
            (*topo.*setData)(record);
}

// The four kinds share one id counter, so all of them are searched. Face ids 3 and 7 with edge id
// 5 give 7; no records at all give 0.
int largestIdOf(const GeomFacetBodyResolveData& data) {
    int largest = 0;
    const auto raise = [&largest](const auto& records) {
        for (const auto& record : records)
            largest = std::max(largest, record.id);
    };
    raise(data.regions);
    raise(data.faces);
    raise(data.edges);
    raise(data.vertexes);
    return largest;
}

} // namespace

void GeomFacetBodyHelper::getResolveData(GeomFacetBodyResolveData& data) const {
    data.regions = recordsOf(m_regions, &MeshRegion::Interface::getRegionData);
    data.faces = recordsOf(m_faces, &MeshFace::Interface::getFaceData);
    data.edges = recordsOf(m_edges, &MeshEdge::Interface::getEdgeData);
    data.vertexes = recordsOf(m_vertexes, &MeshVertex::Interface::getVertexData);
    data.edited = m_identifiedOption.m_bTopologyEdited;
    data.facetBodies = m_facetBodies;
    data.nurbsBodies = m_nurbsBodies;
}

void GeomFacetBodyHelper::resolveData(const GeomFacetBodyResolveData& data) {
    const NVKIGeometryDisplayService display = modelDisplayService();
    // Comes before the first change, so that without a display service the body stays as it is
    // instead of losing its lists with no means to create objects for them.
    if (!display)
        return;

    forgetTopology();
    m_identifiedOption.m_bTopologyEdited = data.edited;
    m_facetBodies = data.facetBodies;
    m_nurbsBodies = data.nurbsBodies;
    m_objectsToRemove.clear();
    m_objectsToGenerate.clear();
    m_associationToRestElements.clear();
    m_materialAssociations.clear();
    m_associationToGeometries.clear();
    m_spanToEdges.clear();

    const int largestId = largestIdOf(data);
    discardToposAbove(largestId);
    // The counter goes back together with the objects: if 7 is the largest recorded id, it stands
    // at 7 again, whatever was added since.
    m_topoIdCounter = largestId;

    const auto reuseOrCreate = [&]<class Topo>(const auto& records, TopoList<Topo>& topos, auto create) {
        for (const auto& record : records) {
            // An object still known by this id is used again, so that handles to it elsewhere go
            // on naming the restored object. One of another kind fails the cast, and a new object
            // takes the id.
            const auto known = quietCast<Topo>(getMeshTopoService(record.id));
            if (const Topo topo = known ? known : (*display.*create)()) {
                // The list files an object under the id that it has when added, so the id must be
                // set first.
                topo->setId(record.id);
                topos.push_back(topo);
            }
        }
    };
    using Display = NVKIGeometryDisplayServiceInterface;
    reuseOrCreate(data.regions, m_regions, &Display::createMeshRegion);
    reuseOrCreate(data.faces, m_faces, &Display::createMeshFace);
    reuseOrCreate(data.edges, m_edges, &Display::createMeshEdge);
    reuseOrCreate(data.vertexes, m_vertexes, &Display::createMeshVertex);
    applyRecords(data);
}

void GeomFacetBodyHelper::forgetTopology() {
    m_regions.clear();
    m_faces.clear();
    m_edges.clear();
    m_vertexes.clear();
    m_elementToFace.clear();
    m_nodeToEdges.clear();
    m_nodeToVertex.clear();
}

void GeomFacetBodyHelper::applyRecords(const GeomFacetBodyResolveData& data) {
    // Unlike `buildMeshTopoService` this sorts no element lists, which the records are about to replace anyway.
    m_trackedNewTopos.clear();
    trackAllTopos();

    handOver(data.regions, m_regions, &MeshRegion::Interface::setRegionData);
    handOver(data.faces, m_faces, &MeshFace::Interface::setFaceData);
    handOver(data.edges, m_edges, &MeshEdge::Interface::setEdgeData);
    handOver(data.vertexes, m_vertexes, &MeshVertex::Interface::setVertexData);

    // These come last: `forgetTopology` emptied the lookup maps, and the objects describe the
    // restored state only once they have their records.
    mapElementsToFaces();
    indexEdgesAndVertexes();
}

} // namespace kyt::lumo::plugin::geometry
