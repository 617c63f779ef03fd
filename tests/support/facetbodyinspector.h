/*
 * Opens the inner tables and single steps of the facet-body helper to tests. The static functions
 * read the one object that `GeomFacetBodyHelper::instance()` answers, so they show the state left
 * by whatever ran on it before. The constants hold the addresses of its functions; access is
 * checked here, where each address is taken, and not where a test calls through it.
 */
#pragma once

#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt::lumo::plugin::geometry {

/// The tests' view of what the facet-body helper keeps to itself.
struct FacetBodyInspector {
    static GeomFacetBodyHelper& helper() { return GeomFacetBodyHelper::instance(); }

    /// In their stored order, which `getFaces` would change.
    static NVKIGeometryMeshFaces faces() { return helper().m_faces.all(); }
    // A copy of the counter, so a test can keep it and compare it with a later value.
    static int lastId() { return helper().m_topoIdCounter; }

    // The tables come as references to the helper's own, not as snapshots: a later change to the
    // helper shows through them. To compare before and after, a test has to copy the table first.
    static const IdTable& elementToNodes() { return helper().m_elementToNodes; }
    static const IdTable& nodeToElements() { return helper().m_nodeToElements; }
    static const IdTable& elementToAllNodes() { return helper().m_elementToAllNodes; }
    static const MidNodeTable& edgeToMidNode() { return helper().m_edgeToMidNode; }
    static const ElementFaceMap& elementToFace() { return helper().m_elementToFace; }
    static const auto& nodeToEdges() { return helper().m_nodeToEdges; }
    static const auto& nodeToVertex() { return helper().m_nodeToVertex; }

    // Single steps, for what no identification brings about.
    static constexpr auto newEdge = &GeomFacetBodyHelper::newEdge;
    // `auto` can deduce the type only while the name stands for a single function. If the helper
    // gains an overload of one of these, its line here stops compiling until a cast picks the one
    // that is meant.
    static constexpr auto newVertex = &GeomFacetBodyHelper::newVertex;
    static constexpr auto traverseCommonEdge = &GeomFacetBodyHelper::traverseCommonEdge;
    static constexpr auto identifyFaceTopo = &GeomFacetBodyHelper::identifyFaceTopo;
    static constexpr auto walkFaceLoops = &GeomFacetBodyHelper::walkFaceLoops;
    static constexpr auto splitFaceWithCrossEdge = &GeomFacetBodyHelper::splitFaceWithCrossEdge;
    static constexpr auto collectAllEdgesUnderFaces = &GeomFacetBodyHelper::collectAllEdgesUnderFaces;
    static constexpr auto collectEdgesAndVertexUnderFaces = &GeomFacetBodyHelper::collectEdgesAndVertexUnderFaces;
    static constexpr auto traverseVertexs = &GeomFacetBodyHelper::traverseVertexs;
    static constexpr auto createNewEdges = &GeomFacetBodyHelper::createNewEdges;
    static constexpr auto createNewVertexes = &GeomFacetBodyHelper::createNewVertexes;
    static constexpr auto getAllConnectedInternalEdges = &GeomFacetBodyHelper::getAllConnectedInternalEdges;
    static constexpr auto isEdgeOnSharedNodes = &GeomFacetBodyHelper::isEdgeOnSharedNodes;
    static constexpr auto needRecalculated = &GeomFacetBodyHelper::needRecalculated;

    // Queries about one element, which the library's own walks answer in bulk.
    static constexpr auto getSharedElementsByElementId = &GeomFacetBodyHelper::getSharedElementsByElementId;
    static constexpr auto getSharedElementsWithSeparatrix = &GeomFacetBodyHelper::getSharedElementsWithSeparatrix;
    static constexpr auto getSharedElementIdsByElementFace = &GeomFacetBodyHelper::getSharedElementIdsByElementFace;
    static constexpr auto isElementEdgeOnElements = &GeomFacetBodyHelper::isElementEdgeOnElements;
    // A call in place of an address, bound to the shared helper. `pool` is handed on by reference,
    // so whatever the helper does to it stays visible to the caller.
    static NVKSequence<u64> takeNeighbours(u64 elementId, absl::flat_hash_set<u64>& pool) {
        return helper().getSharedElements(elementId, pool);
    }

    static constexpr auto getRegion = &GeomFacetBodyHelper::getRegion;
    static constexpr auto getPartByMeshBody = &GeomFacetBodyHelper::getPartByMeshBody;
};

} // namespace kyt::lumo::plugin::geometry
