/*
 * Splits faces that overlap, so that a facet held by several faces ends up in one face linked to
 * the regions of them all. A list of holding faces is kept for each facet and updated with every
 * split, so later facets see the new faces. The split makes faces for the common part and for what
 * remains of each old face, and hands on the attributes and regions.
 */
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/topolinks.h"

namespace kyt::lumo::plugin::geometry {
namespace {

// Needs at least one face. Both inputs of the intersection have to be sorted, which is why the ids
// pass through sortedUnique, and the result stays sorted for the next round.
NVKSequence<u64> commonElementsOf(const NVKIGeometryMeshFaces& faces) {
    NVKSequence<u64> common = sortedUnique(faces.front()->getElementIds());
    for (const MeshFace& face : std::span(faces).subspan(1)) {
        NVKSequence<u64> narrowed;
        std::ranges::set_intersection(common, sortedUnique(face->getElementIds()), std::back_inserter(narrowed));
        common = std::move(narrowed);
    }
    return common;
}

} // namespace

void GeomFacetBodyHelper::identifySharedFaces() {
    if (m_regions.size() < 2)
        return;

    // The ids of the faces that hold each facet, oldest first.
    using FaceIds = absl::InlinedVector<int, 2>;
    const IdIndex& facets = m_elementToNodes.keys;
    // Has one entry per facet, at the facet's position in the index. It is never resized, so
    // references into it hold while the loop below changes its entries.
    std::vector<FaceIds> holders(facets.size());
    const auto forEachFacet = [&](const NVKIGeometryMeshFaces& faces, auto change) {
        for (const MeshFace& face : faces) {
            const int id = face->getId();
            for (const u64 facet : face->getElementIds())
                if (const IdIndex::Position position = facets.find(facet); position != IdIndex::none)
                    change(holders[position], id);
        }
    };
    const auto enter = [](FaceIds& ids, int id) { ids.push_back(id); };
    // The id must be in the list, so this may run only for faces that were entered before.
    const auto leave = [](FaceIds& ids, int id) { ids.erase(std::ranges::find(ids, id)); };
    forEachFacet(m_faces.all(), enter);

    // A split leaves its facet in one face, and never brings an overlap back to an earlier facet.
    for (const FaceIds& faceIds : holders) {
        if (faceIds.size() < 2)
            continue;
        // The faces are gathered first, because `leave` erases from the very list that `faceIds`
        // refers to.
        NVKIGeometryMeshFaces overlapping;
        for (const int id : faceIds)
            overlapping.push_back(getFace(id));
        forEachFacet(overlapping, leave);
        forEachFacet(splitOverlappingFaces(overlapping), enter);
    }
}

// With the faces {1,2,3} and {3,4}, the common part is {3} and the rests are {1,2} and {4}. If the
// facets of each part are connected, three faces replace the two, and the one with 3 belongs to
// the regions of both.
NVKIGeometryMeshFaces GeomFacetBodyHelper::splitOverlappingFaces(const NVKIGeometryMeshFaces& overlapping) {
    const IdIndex common(commonElementsOf(overlapping));
    const NVKIGeometryMeshFaces sharedFaces = addFacesOfPieces(common.ids());

    NVKIGeometryMeshFaces made = sharedFaces;
    for (const MeshFace& face : overlapping) {
        m_faces.remove(face);
        // The regions are kept here because the old face loses its links, and its heirs need them.
        const NVKIGeometryMeshRegions regions = unlinkFaceFromRegions(face);
        NVKSequence<u64> rest = face->getElementIds();
        rest.eraseIf([&](u64 facet) { return common.contains(facet); });
        const NVKIGeometryMeshFaces ownFaces = addFacesOfPieces(rest);

        // The shared faces come round once for each old face and so gather the attributes and
        // regions of all of them; a face of the rest inherits from its own predecessor alone.
        for (const NVKIGeometryMeshFaces& heirs : {sharedFaces, ownFaces}) {
            for (const MeshFace& heir : heirs) {
                heir->addAttributes(face->getAttributes());
                linkFaceToRegions(heir, regions);
            }
        }
        made.append(ownFaces);
    }
    return made;
}

// Taking facets out can break a face apart, so each connected piece gets its own face.
NVKIGeometryMeshFaces GeomFacetBodyHelper::addFacesOfPieces(const NVKSequence<u64>& elementIds) {
    NVKIGeometryMeshFaces faces;
    for (const NVKSequence<u64>& piece : m_edgeToElements.connectedParts(elementIds))
        if (MeshFace face = newFace(piece))
            faces.push_back(std::move(face));
    m_faces.append(faces);
    return faces;
}

} // namespace kyt::lumo::plugin::geometry
