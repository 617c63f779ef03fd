#include "host/meshutils/elementglober.h"

#include "host/kernel/faults.h"
#include "host/meshkernel/surfacegraph.h"
#include "platform/kernel/scopeexit.h"
#include "platform/persistence/mesh.h"

namespace kyt::host {

using namespace CAEData;

namespace {

using Index = SurfaceGraph::Index;

IdIndex nodeIndexOf(const NVKSequence<NodeStruct>& nodes) {
    NVKSequence<u64> ids(nodes.size());
    std::ranges::transform(nodes, ids.writable().begin(), &NodeStruct::id);
    return IdIndex(std::move(ids));
}

SurfaceGraph emptyGraphOver(const IdIndex& nodeIndex, const NVKSequence<NodeStruct>& nodes, std::size_t facetCount) {
    NVKSequence<NVKDouble3DPoint> points(nodes.size());
    std::ranges::transform(nodes, points.writable().begin(), &NodeStruct::location);
    return {nodeIndex, std::move(points), facetCount};
}

bool isSurfaceElement(const ElementStruct& element) {
    return dimensionOf(element.shape) == 2;
}

/// Finds the facet that lies on the same corners as an element, in whatever order: a shell glued onto part of another
/// repeats some of its elements. Costs little more than a list beside the nodes, as a mesh rarely repeats one.
class FacetsOnCorners {
public:
    /// The distinct corners in ascending order of their positions, the rest `none`.
    using Key = std::array<Index, SurfaceGraph::maxCorners>;

    explicit FacetsOnCorners(IdIndex nodes) : m_nodes(std::move(nodes)), m_lastAtNode(m_nodes.size(), none) {}

    /// Nothing if a corner is unknown, or if there aren't three distinct ones: such an element has no place in a
    /// surface.
    std::optional<Key> keyOf(std::span<const u64> elementNodes) const {
        const auto corners = cornersAmong(elementNodes);
        Key key;
        key.fill(none);
        for (std::size_t i = 0; i < std::min(corners.size(), key.size()); ++i) {
            key[i] = m_nodes.find(corners[i]);
            if (key[i] == none)
                return std::nullopt;
        }
        std::ranges::sort(key);
        std::fill(std::unique(key.begin(), key.end()), key.end(), none);
        if (key[2] == none)
            return std::nullopt;
        return key;
    }

    /// The facet noted on that key, or `none`.
    Index find(const Key& key) const {
        for (Index entry = m_lastAtNode[key[0]]; entry != none; entry = m_entries[entry].previous)
            if (m_entries[entry].key == key)
                return m_entries[entry].facet;
        return none;
    }

    void note(const Key& key, Index facet) {
        m_entries.push_back({key, facet, std::exchange(m_lastAtNode[key[0]], static_cast<Index>(m_entries.size()))});
    }

private:
    static constexpr Index none = SurfaceGraph::none;

    struct Entry {
        Key key;
        Index facet;
        /// The one noted before at the same lowest corner.
        Index previous;
    };

    IdIndex m_nodes;
    std::vector<Index> m_lastAtNode;
    std::vector<Entry> m_entries;
};

} // namespace

/// The surface elements of one mesh body. Elements on the same corners are one facet of the surface: else each edge
/// of a shell glued onto part of another would look like a junction of three or four sheets, which no patch crosses.
class ElementGlober::Surface {
public:
    explicit Surface(const MeshElementData& mesh) : Surface(mesh, nodeIndexOf(mesh.nodes)) {}

    /// As this object shares the body's sequences, the body can't change them in place.
    bool isOf(const MeshElementData& mesh) const {
        return mesh.elements.data() == m_mesh.elements.data() && mesh.nodeIds.data() == m_mesh.nodeIds.data() &&
               mesh.nodes.data() == m_mesh.nodes.data();
    }

    bool has(u64 elementId) const { return m_elements.contains(elementId); }

    /// The elements of the facets that smooth sides lead to from that of the seed. A facet is entered if `admits` one
    /// of its elements, and only those are answered.
    template <class Admits>
    NVKSequence<u64> patchAround(u64 seedId, AngleLimit limit, Admits admits) {
        const Index seed = m_facetOf[m_elements.find(seedId)];
        const ScopeExit forget([this] {
            for (const Index facet : m_patch)
                m_reached[facet] = false;
        });
        m_reached[seed] = true;
        m_graph.flood(seed, limit, m_patch, [&](Index, Index to) {
            if (m_reached[to] || !forEachOn(to, admits))
                return false;
            m_reached[to] = true;
            return true;
        });

        std::vector<u64> patch;
        for (const Index facet : m_patch)
            forEachOn(facet, [&](u64 element) {
                if (admits(element))
                    patch.push_back(element);
                return false;
            });
        return sorted(NVKSequence<u64>(patch.begin(), patch.end()));
    }

private:
    Surface(const MeshElementData& mesh, const IdIndex& nodes)
        : m_mesh(mesh),
          m_facetOf(std::ranges::count_if(mesh.elements, isSurfaceElement)),
          m_nextOnFacet(m_facetOf.size(), SurfaceGraph::none),
          m_graph(emptyGraphOver(nodes, mesh.nodes, m_facetOf.size())) {
        NVKSequence<u64> ids(m_facetOf.size());
        auto id = ids.writable().begin();
        FacetsOnCorners facets(nodes);
        for (Index element = 0; const ElementStruct& record : mesh.elements) {
            if (!isSurfaceElement(record))
                continue;
            *id++ = record.id;
            const auto elementNodes = mesh.nodesOf(record);
            const auto key = facets.keyOf(elementNodes);
            Index facet = key ? facets.find(*key) : SurfaceGraph::none;
            if (facet == SurfaceGraph::none) {
                facet = m_graph.size();
                if (!m_graph.add(elementNodes))
                    m_graph.addIsolated();
                else if (key)
                    facets.note(*key, facet);
                m_firstOnFacet.push_back(SurfaceGraph::none);
            }
            joinFacet(element++, facet);
        }
        m_graph.link();
        m_reached.resize(m_graph.size());
        m_elements = IdIndex(std::move(ids));
    }

    void joinFacet(Index element, Index facet) {
        m_facetOf[element] = facet;
        m_nextOnFacet[element] = std::exchange(m_firstOnFacet[facet], element);
    }

    /// Calls `visit` with the ids of the elements on the facet until it answers true, and answers whether it did.
    template <class Visit>
    bool forEachOn(Index facet, Visit&& visit) const {
        const u64* ids = m_elements.ids().data();
        for (Index element = m_firstOnFacet[facet]; element != SurfaceGraph::none; element = m_nextOnFacet[element])
            if (visit(ids[element]))
                return true;
        return false;
    }

    MeshElementData m_mesh;
    /// By position among the surface elements.
    std::vector<Index> m_facetOf;
    std::vector<Index> m_nextOnFacet;
    /// By facet.
    std::vector<Index> m_firstOnFacet;
    SurfaceGraph m_graph;
    /// All false between two calls.
    std::vector<bool> m_reached;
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

    if (const MeshElementData mesh = body->getMeshData(); !m_surface || !m_surface->isOf(mesh))
        m_surface = std::make_unique<Surface>(mesh);
    if (!m_surface->has(seed))
        return genericFailure();

    const IFEMesh seedMesh = withinSeedMesh ? body->getFEMeshOfElement(seed) : nullptr;
    elementIds = m_surface->patchAround(seed, AngleLimit::inDegrees(angleInDegrees), [&](u64 element) {
        return !withinSeedMesh || body->getFEMeshOfElement(element) == seedMesh;
    });
    return success();
}

} // namespace kyt::host
