/*
 * Grows a patch of surface elements outwards from a seed element, bounded by an angle limit and,
 * if asked, by the seed's finite-element mesh. globElements reads the body's mesh data, builds a
 * new Surface only if the kept one was made from other data, and leaves the search to patchAround.
 * Inside a Surface the elements go by facet numbers counted from 0, and m_elements translates
 * between these and element ids. The search writes to the kept Surface, so calls on one
 * ElementGlober must not overlap.
 */
#include "host/meshutils/elementglober.h"

#include "host/kernel/faults.h"
#include "host/meshkernel/surfacegraph.h"
#include "platform/kernel/scopeexit.h"
#include "platform/persistence/mesh.h"

namespace kyt::host {

using namespace CAEData;

namespace {

using Index = SurfaceGraph::Index;

SurfaceGraph emptyGraphOver(const NVKSequence<NodeStruct>& nodes, std::size_t facetCount) {
    NVKSequence<u64> ids(nodes.size());
    NVKSequence<NVKDouble3DPoint> points(nodes.size());
    std::ranges::transform(nodes, ids.writable().begin(), &NodeStruct::id);
    std::ranges::transform(nodes, points.writable().begin(), &NodeStruct::location);
    return {IdIndex(std::move(ids)), std::move(points), facetCount};
}

bool isSurfaceElement(const ElementStruct& element) {
    return dimensionOf(element.shape) == 2;
}

} // namespace

/// The surface elements of one mesh body.
class ElementGlober::Surface {
public:
    // Facet k must be the k-th surface element, as patchAround uses one number for the graph, the
    // marks and the ids. With a solid 10 and the surfaces 11 and 12, facet 0 is 11 and facet 1 is
    // 12.
    explicit Surface(const MeshElementData& mesh)
        : m_mesh(mesh),
          m_reached(std::ranges::count_if(mesh.elements, isSurfaceElement)),
          m_graph(emptyGraphOver(mesh.nodes, m_reached.size())) {
        NVKSequence<u64> ids(m_reached.size());
        auto id = ids.writable().begin();
        for (const ElementStruct& element : mesh.elements) {
            if (!isSurfaceElement(element))
                continue;
            *id++ = element.id;
            // An element that the graph doesn't take still uses up a facet number, or all later
            // facets would be paired with the wrong ids.
            if (!m_graph.add(mesh.nodesOf(element)))
                m_graph.addIsolated();
        }
        m_graph.link();
        m_elements = IdIndex(std::move(ids));
    }

    /// As this object shares the body's sequences, the body can't change them in place.
    bool isOf(const MeshElementData& mesh) const {
        return mesh.elements.data() == m_mesh.elements.data() && mesh.nodeIds.data() == m_mesh.nodeIds.data() &&
               mesh.nodes.data() == m_mesh.nodes.data();
    }

    bool has(u64 elementId) const { return m_elements.contains(elementId); }

    template <class Admits>
    NVKSequence<u64> patchAround(u64 seedId, AngleLimit limit, Admits admits) {
        const u64* ids = m_elements.ids().data();
        const Index seed = m_elements.find(seedId);
        // Set up before the first mark is made, so that the marks are cleared even if the search
        // or the copying throws.
        const ScopeExit forget([this] {
            for (const Index facet : m_patch)
                m_reached[facet] = false;
        });
        m_reached[seed] = true;
        m_graph.flood(seed, limit, m_patch, [&](Index, Index to) {
            // A refused element stays unmarked, so it can be asked about again from another
            // neighbour.
            if (m_reached[to] || !admits(ids[to]))
                return false;
            m_reached[to] = true;
            return true;
        });

        NVKSequence<u64> patch(m_patch.size());
        std::ranges::transform(m_patch, patch.writable().begin(), [ids](Index facet) { return ids[facet]; });
        return sorted(std::move(patch));
    }

private:
    // Declared in the order that the constructor needs: m_reached counts the elements of the mesh,
    // and m_graph takes its facet count from m_reached.
    MeshElementData m_mesh;
    /// All false between two calls.
    std::vector<bool> m_reached;
    SurfaceGraph m_graph;
    IdIndex m_elements;
    std::vector<Index> m_patch;
};

ElementGlober::ElementGlober() = default;
ElementGlober::~ElementGlober() = default;

NVKResult_24_8 ElementGlober::globElements(const IContainer& container, u64 seed, double angleInDegrees,
                                           NVKSequence<u64>& elementIds, bool withinSeedMesh) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const auto body = quietCast<IMeshBody>(container);
    if (!body)
        return genericFailure();

    // The new Surface is complete before it replaces the old one, so if building it throws, the
    // old one is kept.
    if (const MeshElementData mesh = body->getMeshData(); !m_surface || !m_surface->isOf(mesh))
        m_surface = std::make_unique<Surface>(mesh);
    // A seed that is unknown or isn't a surface element fails here, with elementIds left as it
    // was.
    if (!m_surface->has(seed))
        return genericFailure();

    const IFEMesh seedMesh = withinSeedMesh ? body->getFEMeshOfElement(seed) : nullptr;
    elementIds = m_surface->patchAround(seed, AngleLimit::inDegrees(angleInDegrees), [&](u64 element) {
        return !withinSeedMesh || body->getFEMeshOfElement(element) == seedMesh;
    });
    return success();
}

} // namespace kyt::host
