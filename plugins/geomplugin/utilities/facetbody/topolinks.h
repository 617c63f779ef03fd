#pragma once

#include "platform/plugins/meshtopology.h"
#include "plugins/geomplugin/utilities/export.h"

// A topology object changes only its own side of a link. These change both sides.
namespace kyt::lumo::plugin::geometry {

inline void linkFaceToRegion(const MeshFace& face, const MeshRegion& region) {
    face->addParent(region);
    region->addChild(face);
}

inline void linkFaceToRegions(const MeshFace& face, const NVKIGeometryMeshRegions& regions) {
    for (const MeshRegion& region : regions)
        linkFaceToRegion(face, region);
}

/// Answers the regions that the face had.
inline NVKIGeometryMeshRegions unlinkFaceFromRegions(const MeshFace& face) {
    NVKIGeometryMeshRegions regions = face->getParents();
    for (const MeshRegion& region : regions) {
        face->removeParent(region);
        region->removeChild(face);
    }
    return regions;
}

/// The edge becomes a loop of its own.
inline void linkEdgeToFace(const MeshEdge& edge, const MeshFace& face) {
    edge->addParent(face);
    face->addLoop({edge});
}

inline void linkVertexToEdge(const MeshVertex& vertex, const MeshEdge& edge) {
    vertex->addParent(edge);
    edge->addChildVertex(vertex);
}

inline void linkVertexToFace(const MeshVertex& vertex, const MeshFace& face) {
    vertex->addParent(face);
    face->addLoop({vertex});
}

inline void unlinkVertexFromFace(const MeshVertex& vertex, const MeshFace& face) {
    vertex->removeParent(face);
    face->removeChildren({vertex});
}

/// Puts `to` in the place of `from` in all its faces. `from` goes on naming them.
inline void handFacesOver(const MeshEdge& from, const MeshEdge& to) {
    for (const MeshFace& face : from->getParents()) {
        face->replaceChild(from, {to});
        to->addParent(face);
    }
}

/// Puts `kept` in the place of `duplicate` in all its faces, if the two have the same nodes and are both rings or
/// both not. The caller takes `duplicate` out of the lists.
GEOMUTIL_EXPORT void mergeSameEdges(const MeshEdge& kept, const MeshEdge& duplicate);

} // namespace kyt::lumo::plugin::geometry
