/*
 * Splits the given regions into smooth patches and hands each patch the boundary chains that the
 * options keep or trace. The facets of all regions go into one graph, which is linked, and then
 * searched for patches once as a whole. After that the regions are written in the order in which
 * they were added, because a facet's index in the graph is all that ties its patch number to an
 * element. A failed or cancelled run yields nothing, not even the regions already written.
 */
#include "host/meshkernel/segmentation.h"

#include "host/meshkernel/patchborders.h"

namespace kyt::host {

using namespace lumo::wqn;

namespace {

using Index = SurfaceGraph::Index;

/// Asks whether the user has cancelled once this many facets have been dealt with, a few milliseconds' work.
constexpr std::size_t facetsBetweenChecks = 1 << 16;

// Once the answer is yes it stays yes and the callback is not called again; an empty callback
// means never cancelled.
class CancelCheck {
public:
    explicit CancelCheck(const std::function<bool()>& cancelled) : m_cancelled(cancelled) {}

    /// Whether the user has cancelled; asked once the facets since the last question add up.
    bool after(std::size_t facets) {
        if (!m_cancelled || m_seen)
            return m_seen;
        m_facets += facets;
        if (m_facets < facetsBetweenChecks)
            return false;
        // The surplus is dropped, not carried over: a step of 200000 facets leads to one question,
        // not three, and the next needs another 65536.
        m_facets = 0;
        m_seen = m_cancelled();
        return m_seen;
    }

private:
    const std::function<bool()>& m_cancelled;
    std::size_t m_facets = 0;
    bool m_seen = false;
};

/// The elements of all regions in their order, each region a group. So an element may be in several regions, and
/// what one region calls smooth doesn't depend on the others.
std::optional<SurfaceGraph> graphOf(const SurfaceMeshData& mesh, const IdIndex& nodes, const MeshRegionList& regions,
                                    CancelCheck& cancel) {
    std::size_t facetCount = 0;
    for (const MeshRegion& region : regions)
        facetCount += region.elementIds.size();

    const IdIndex elements(mesh.elements.ids);
    SurfaceGraph graph(nodes, mesh.nodes.points, facetCount);
    for (Index group = 0; group < regions.size(); ++group) {
        for (const u64 id : regions[group].elementIds) {
            const Index element = elements.find(id);
            if (element == IdIndex::none || !graph.add(mesh.elements.nodesAt(element), group) || cancel.after(1))
                return std::nullopt;
        }
    }
    // Pairs the sides that `add` has listed, so it must follow the last `add`; it also gives up
    // those lists, so nothing can be added later.
    graph.link();
    if (cancel.after(graph.size()))
        return std::nullopt;
    return graph;
}

/// Turns the patches of one given region after the other into regions.
class RegionWriter {
public:
    RegionWriter(const SurfaceGraph& graph, const FlatMap<NVKDouble3DPoint>& points,
                 const MeshSegmentationOption& option)
        : m_graph(graph),
          m_points(points),
          m_option(option),
          m_vertexLimit(AngleLimit::inDegrees(option.vertexAngle)),
          m_patches(findPatches(graph, option)) {}

    // Takes the next run of facets, so call it once for each region in the order of `graphOf`.
    // With regions of 3 and 2 elements, the first call reads facets 0 to 2, the second 3 and 4.
    void write(const MeshRegion& given) {
        const Index first = m_nextFacet;
        m_nextFacet += static_cast<Index>(given.elementIds.size());
        const auto patches = std::span(m_patches.ofFacet).subspan(first, given.elementIds.size());
        // No neighbouring numbers differ, so this is one patch. An empty region also goes this
        // way, which keeps `max` and `front` below from an empty range.
        if (std::ranges::adjacent_find(patches, std::not_equal_to()) == patches.end()) {
            writeWhole(given);
            return;
        }

        // The region's patches have consecutive numbers.
        std::vector<MeshRegion> parts(std::ranges::max(patches) - patches.front() + 1);
        // Patch numbers 5, 5, 6, 5 put elements 0, 1 and 3 into part 0 and element 2 into part 1.
        // The first facet must hold the lowest number, or the difference wraps around.
        for (std::size_t i = 0; i < patches.size(); ++i)
            parts[patches[i] - patches.front()].elementIds.push_back(given.elementIds[i]);
        if (m_option.keepGivenBoundaries || m_option.traceNewBoundaries)
            addBoundaries(given, PatchBorders(m_graph, m_patches, first, m_nextFacet, given.boundaries), parts,
                          patches.front());
        m_regions.append(toSequence(parts));
    }

    const MeshRegionList& regions() const { return m_regions; }

private:
    void writeWhole(const MeshRegion& given) {
        MeshRegion region{.elementIds = given.elementIds};
        if (m_option.keepGivenBoundaries) {
            // Most chains have no corner and stay whole, so they are shared instead of cut.
            region.boundaries.reserve(given.boundaries.size());
            for (const NodeChain& chain : given.boundaries) {
                if (const std::vector<std::size_t> corners = cornersOf(chain, m_points, m_vertexLimit); corners.empty())
                    region.boundaries.push_back(chain);
                else
                    region.boundaries.append(cutAt(chain, corners));
            }
        }
        m_regions.push_back(std::move(region));
    }

    void addBoundaries(const MeshRegion& given, const PatchBorders& borders, std::vector<MeshRegion>& parts,
                       Index firstPatch) const {
        const auto hand = [&](const NodeChain& piece) {
            for (const Index patch : borders.patchesAt(piece))
                parts[patch - firstPatch].boundaries.push_back(piece);
        };
        if (m_option.keepGivenBoundaries)
            for (const NodeChain& chain : given.boundaries)
                std::ranges::for_each(cutAt(chain, cutsOfGiven(chain, borders)), hand);
        if (m_option.traceNewBoundaries)
            for (const NodeChain& chain : borders.dividingChains())
                std::ranges::for_each(piecesOfDividing(chain, borders), hand);
    }

    // Cuts at corners and where the borders divide the chain, ascending and each position once, as
    // `cutAt` needs. The last position is left out; in a ring it repeats the node at position 0.
    std::vector<std::size_t> cutsOfGiven(const NodeChain& chain, const PatchBorders& borders) const {
        const std::vector<std::size_t> corners = cornersOf(chain, m_points, m_vertexLimit);
        std::vector<std::size_t> cuts;
        for (std::size_t position = 0; position + 1 < chain.size(); ++position)
            if (borders.isDividedAt(chain[position]) || std::ranges::binary_search(corners, position))
                cuts.push_back(position);
        return cuts;
    }

    /// A new ring starts at its only corner, but asks for no vertex: there is no edge yet to put one on.
    MeshRegionEdgeList piecesOfDividing(const NodeChain& chain, const PatchBorders& borders) const {
        std::vector<std::size_t> cuts = cornersOf(chain, m_points, m_vertexLimit);
        // Position 0 goes in front to keep the cuts ascending, and only if it is missing. Without
        // it a ring would run on through its seam although chains end there.
        if (borders.endsChains(chain.front()) && (cuts.empty() || cuts.front() != 0))
            cuts.insert(cuts.begin(), 0);
        MeshRegionEdgeList pieces = cutAt(chain, cuts);
        // A ring 1, 2, 3, 4, 1 cut only at position 2 comes back as 3, 4, 1, 2, 3 and then 3
        // alone, which is dropped here.
        pieces.eraseIf([](const NodeChain& piece) { return piece.size() == 1; });
        return pieces;
    }

    const SurfaceGraph& m_graph;
    const FlatMap<NVKDouble3DPoint>& m_points;
    const MeshSegmentationOption& m_option;
    AngleLimit m_vertexLimit;
    Patches m_patches;
    Index m_nextFacet = 0;
    MeshRegionList m_regions;
};

} // namespace

std::optional<MeshRegionList> segmentRegions(const SurfaceMeshData& mesh, const MeshSegmentationOption& option,
                                             const MeshRegionList& given, const std::function<bool()>& cancelled) {
    CancelCheck cancel(cancelled);
    const FlatMap<NVKDouble3DPoint> points{IdIndex(mesh.nodes.ids), mesh.nodes.points};
    const std::optional<SurfaceGraph> graph = graphOf(mesh, points.keys, given, cancel);
    if (!graph)
        return std::nullopt;

    RegionWriter writer(*graph, points, option);
    if (cancel.after(graph->size()))
        return std::nullopt;
    for (const MeshRegion& region : given) {
        writer.write(region);
        if (cancel.after(region.elementIds.size()))
            return std::nullopt;
    }
    return writer.regions();
}

} // namespace kyt::host
