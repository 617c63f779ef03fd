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
};

} // namespace kyt::lumo::plugin::geometry
