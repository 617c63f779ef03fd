#pragma once

#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt::lumo::plugin::geometry {

/// The tests' view of what the facet-body helper keeps to itself.
struct FacetBodyInspector {
    static GeomFacetBodyHelper& helper() { return GeomFacetBodyHelper::instance(); }

    /// In their stored order, which `getFaces` would change.
    static NVKIGeometryMeshFaces faces() { return helper().m_faces.all(); }
    static int lastId() { return helper().m_topoIdCounter; }

    static const IdTable& elementToNodes() { return helper().m_elementToNodes; }
    static const IdTable& nodeToElements() { return helper().m_nodeToElements; }
    static const ElementFaceMap& elementToFace() { return helper().m_elementToFace; }
    static const auto& nodeToEdges() { return helper().m_nodeToEdges; }
    static const auto& nodeToVertex() { return helper().m_nodeToVertex; }

    // Single steps, for what no identification brings about.
    static constexpr auto newEdge = &GeomFacetBodyHelper::newEdge;
    static constexpr auto newVertex = &GeomFacetBodyHelper::newVertex;
    static constexpr auto traverseCommonEdge = &GeomFacetBodyHelper::traverseCommonEdge;
    static constexpr auto identifyFaceTopo = &GeomFacetBodyHelper::identifyFaceTopo;
    static constexpr auto splitFaceWithCrossEdge = &GeomFacetBodyHelper::splitFaceWithCrossEdge;
    static constexpr auto collectAllEdgesUnderFaces = &GeomFacetBodyHelper::collectAllEdgesUnderFaces;
    static constexpr auto collectEdgesAndVertexUnderFaces = &GeomFacetBodyHelper::collectEdgesAndVertexUnderFaces;
    static constexpr auto traverseVertexs = &GeomFacetBodyHelper::traverseVertexs;
    static constexpr auto createNewEdges = &GeomFacetBodyHelper::createNewEdges;
    static constexpr auto createNewVertexes = &GeomFacetBodyHelper::createNewVertexes;
    static constexpr auto getAllConnectedInternalEdges = &GeomFacetBodyHelper::getAllConnectedInternalEdges;
    static constexpr auto getConnectNode = &GeomFacetBodyHelper::getConnectNode;
    static constexpr auto isEdgeOnSharedNodes = &GeomFacetBodyHelper::isEdgeOnSharedNodes;
    static constexpr auto needRecalculated = &GeomFacetBodyHelper::needRecalculated;
};

} // namespace kyt::lumo::plugin::geometry
