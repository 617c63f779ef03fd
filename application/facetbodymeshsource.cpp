/*
 * Passes questions about topology, nodes and elements on to the library's facet-body helper, whose
 * state at the time of the call decides the answer. Only the way from surface facets back to mesh
 * elements has logic of its own.
 */
#include "application/facetbodymeshsource.h"

#include "platform/kernel/serviceobject.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt {

using namespace lumo::plugin::geometry;

namespace {

class FacetBodyMeshSource final : public NVKImplements<MeshTopoSourceInterface> {
public:
    MeshTopo findTopo(int id) const override { return helper().getMeshTopoService(id); }

    NVKSequence<u64> nodesOfElement(u64 elementId) const override {
        return helper().getElementDisplayNodeIds(elementId);
    }

    NVKSequence<u64> withMidSideNodes(const NVKSequence<u64>& chain) const override {
        return helper().getQuadraticNodeList(chain);
    }

    NVKSequence<u64> innerNodesOf(const MeshRegion& region) const override {
        return helper().getAssociatedNodesOfRegion(region);
    }

    NVKSequence<u64> meshElementsBehind(const NVKSequence<u64>& surfaceElementIds) const override {
        // Without a 3D mesh there are no solids to look up, and the ids are returned unchanged.
        if (!helper().is3DMesh())
            return surfaceElementIds;
        absl::flat_hash_set<u64> seen;
        NVKSequence<u64> solidElementIds;
        for (const u64 facetId : surfaceElementIds) {
            // A new facet for each lookup, so an empty node list cannot hide behind the data of
            // the one before.
            Geom3DShellElement facet;
            helper().get3DElementFaceData(facetId, facet);
            // Facets without nodes are passed over, and a solid is listed once, where it first
            // appears. Facets of solids 9, 9 and 4 give 9, 4.
            if (!facet.nodeIds.empty() && seen.insert(facet.elementId).second)
                solidElementIds.push_back(facet.elementId);
        }
        return solidElementIds;
    }

    NVKSequence<u64> curveElementsOn(const GeometryElementEdges& elementEdges) const override {
        return helper().convertElementEdgesToCurveMeshElementIds(elementEdges);
    }

private:
    static GeomFacetBodyHelper& helper() { return GeomFacetBodyHelper::instance(); }
};

} // namespace

MeshTopoSource makeFacetBodyMeshSource() {
    return makeService<FacetBodyMeshSource>();
}

} // namespace kyt
