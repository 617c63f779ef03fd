/*
 * Turns records of regions, faces, edges and vertexes into the entities of one body in a
 * `GeometryStore`. `buildBody` runs a `BodyBuilder` once: it picks the body's type from the
 * topology, adds the entities in the order regions, faces, edges, vertexes, and links them last.
 * `RecordLinks` names records by their position in that same order, so a change to the order in
 * which entities are added would link the wrong ones. The facets are shared by the entities rather
 * than copied for each.
 */
#include "host/geometrylayer/bodybuilder.h"

#include "host/geometrylayer/facets.h"

#include <absl/container/flat_hash_map.h>

#include <ranges>

namespace kyt::host {

namespace {

using Type = hrl::VTKEntityType;

/// Two corners of a facet, the smaller first.
using Side = std::pair<u64, u64>;

// The return type holds values, so the two ids are copied out of the pair of references that
// `std::minmax` gives before the parameters end.
Side sideBetween(u64 a, u64 b) {
    return std::minmax(a, b);
}

// Mixes the bits with unsigned arithmetic that wraps. Each step can be undone, so different inputs
// give different results. Plain ids would cancel too easily under xor: 1 ^ 2 ^ 3 is already 0.
u64 scrambled(u64 bits) {
    bits += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

/// A checksum of the border of the elements. A side that is met twice cancels out, so facets that close give 0,
/// without a table of their sides.
u64 borderChecksum(const Facets& facets, const NVKSequence<u64>& elements) {
    u64 checksum = 0;
    for (const u64 element : elements) {
        const std::span corners = facets.cornersOf(element);
        // Starting from the last corner brings in the side that closes the facet: corners 1, 5, 7
        // give the sides 7-1, 1-5 and 5-7.
        u64 previous = corners.back();
        for (const u64 corner : corners) {
            // A side from a corner to itself belongs to a collapsed facet and is left out. The
            // smaller id is scrambled before the larger is added, which keeps sides such as 1-4
            // and 2-3 apart although their sums are equal.
            if (const auto [low, high] = sideBetween(std::exchange(previous, corner), corner); low != high)
                checksum ^= scrambled(scrambled(low) + high);
        }
    }
    return checksum;
}

// Works out each face's checksum once, then combines them for each region. A side between two
// faces of the region is in both checksums and cancels, so what is left comes from the region's
// open border.
bool allRegionsClose(const Facets& facets, const hrl::HRLIFacetMeshTopology& topology, const RecordLinks& links) {
    // By the faces' positions among the records of the body, where they follow the regions.
    std::vector<u64> borders(topology.regions.size() + topology.faces.size());
    // With 1 region and 6 faces the checksums stand at positions 1 to 6, and position 0 stays
    // unused. That lets `closes` use the positions in `links` as they are.
    for (std::size_t face = 0; face < topology.faces.size(); ++face)
        borders[topology.regions.size() + face] = borderChecksum(facets, topology.faces[face].elementIds);

    const auto closes = [&](std::size_t region) {
        const std::span<const std::uint32_t> faces = links.facesOfRegion[region];
        u64 checksum = 0;
        for (const std::uint32_t face : faces)
            checksum ^= borders[face];
        // A region without faces would also have the checksum 0, so it is ruled out by itself.
        return !faces.empty() && checksum == 0;
    };
    // `all_of` holds for an empty range, so without the first test a body with no regions would
    // count as closed.
    return !topology.regions.empty() &&
           std::ranges::all_of(std::views::iota(std::size_t{0}, topology.regions.size()), closes);
}

// The order of the tests decides. A body without faces is a wire body whatever its edges are like,
// and a solid that was asked for but doesn't close becomes a sheet body.
Type bodyTypeOf(const Facets& facets, const hrl::HRLIFacetMeshTopology& topology, const RecordLinks& links,
                const BodyOptions& options) {
    const auto pick = [&](Type faceted, Type smooth) { return options.faceted ? faceted : smooth; };
    if (topology.faces.empty())
        return pick(Type::FacetWireBody, Type::WireBody);
    // This comes before the test for a solid, so one edge outside the loops makes a general body
    // even where all regions close.
    if (links.hasEdgeWithoutLoop)
        return pick(Type::FacetGeneralBody, Type::GeneralBody);
    // The option is tested first, so the checksums are worked out only when a solid is wanted.
    if (options.solid && allRegionsClose(facets, topology, links))
        return pick(Type::FacetSolidBody, Type::SolidBody);
    return pick(Type::FacetSheetBody, Type::SheetBody);
}

/// The mid-side nodes of the facets' sides that edges run along. Empty for linear facets.
absl::flat_hash_map<Side, u64> midNodesAlongEdges(const Facets& facets, const hrl::HRLIFacetMeshTopology& topology) {
    // Linear facets are told by their sizes alone, which spares reading the nodes of every edge.
    if (std::ranges::all_of(facets.elements().ids(), [&](u64 element) { return facets.midNodesOf(element).empty(); }))
        return {};
    // Indexed by the node's position in the facets, not by its id, since ids may have gaps.
    std::vector<bool> isOnEdge(facets.nodes().size());
    for (const hrl::HRLFacetEdge& edge : topology.edges)
        for (const u64 node : edge.nodeIds)
            isOnEdge[facets.nodes().find(node)] = true;

    absl::flat_hash_map<Side, u64> midNodes;
    for (const u64 element : facets.elements().ids()) {
        const std::span mids = facets.midNodesOf(element);
        for (std::size_t side = 0; side < mids.size(); ++side) {
            const std::span corners = facets.cornersOf(element);
            const u64 from = corners[side];
            // The last side runs back to the first corner: in a triangle, side 2 lies between
            // corners 2 and 0.
            const u64 to = corners[(side + 1) % corners.size()];
            // A filter that keeps the table small. It may let through a side that crosses a face
            // from one edge to another, which does no harm, because `withMidNodes` looks up only
            // neighbours in an edge's chain. Where two facets share a side, `emplace` keeps the
            // node that came first.
            if (isOnEdge[facets.nodes().find(from)] && isOnEdge[facets.nodes().find(to)])
                midNodes.emplace(sideBetween(from, to), mids[side]);
        }
    }
    return midNodes;
}

// Puts each mid-side node between the two corners it belongs to: the chain 1, 2, 3 with node 10
// between 1 and 2 becomes 1, 10, 2, 3. Pairs without an entry stay next to each other.
NVKSequence<u64> withMidNodes(const NVKSequence<u64>& chain, const absl::flat_hash_map<Side, u64>& midNodes) {
    if (midNodes.empty())
        return chain;
    // From here on the chain must hold at least one node.
    NVKSequence<u64> nodes{chain.front()};
    for (std::size_t next = 1; next < chain.size(); ++next) {
        if (const auto mid = midNodes.find(sideBetween(chain[next - 1], chain[next])); mid != midNodes.end())
            nodes.push_back(mid->second);
        nodes.push_back(chain[next]);
    }
    return nodes;
}

// Serves for one body. It keeps references to the store, the topology and the links, which must
// outlive it, and `build` can be called only on an rvalue because it moves the result out.
class BodyBuilder {
public:
    BodyBuilder(GeometryStore& store, const hrl::HRLIFacetMeshTopology& topology, const RecordLinks& links)
        : m_store(store), m_topology(topology), m_links(links) {}

    BuiltBody build(const std::shared_ptr<const Facets>& facets, const BodyOptions& options) && {
        const std::size_t recordCount =
            m_topology.regions.size() + m_topology.faces.size() + m_topology.edges.size() + m_topology.vertexes.size();
        // One more than the records, for the body itself.
        m_store.makeRoomFor(recordCount + 1);
        // The body has to be there before the regions, which look up its type and may stand for it
        // by its id.
        m_body.id = m_store.add(bodyTypeOf(*facets, m_topology, m_links, options));
        m_body.recordIds.reserve(recordCount);
        m_body.entityIds.reserve(recordCount);
        addRegions();
        addFaces(facets, options.analytical);
        addEdgesAndVertexes(facets);
        linkEntities();
        return std::move(m_body);
    }

private:
    // Both lists grow together, and the position in them is what `linkRecords` and `m_hasParent`
    // go by. A record that is left out here would shift all that follow.
    void note(std::int32_t record, std::int32_t entity) {
        m_body.recordIds.push_back(record);
        m_body.entityIds.push_back(entity);
    }

    // Outside a solid body the regions get no entity, so the body's id may stand at several
    // positions of `entityIds`.
    void addRegions() {
        const Type type = m_store.typeOf(m_body.id);
        const bool hasCells = type == Type::SolidBody || type == Type::FacetSolidBody;
        for (const hrl::HRLFacetRegion& region : m_topology.regions)
            note(region.id, hasCells ? m_store.add(Type::Cell) : m_body.id);
    }

    // The ids of the face's elements become the mesh ids of its entity. A surface is stored only
    // if analytical ones are wanted and the record has one.
    void addFaces(const std::shared_ptr<const Facets>& facets, bool analytical) {
        for (const hrl::HRLFacetFace& face : m_topology.faces) {
            const std::int32_t id = m_store.add(Type::Face, facets, face.elementIds);
            note(face.id, id);
            if (analytical && face.surface.kind != hrl::AnalyticalSurface::Kind::None)
                m_store.setSurface(id, face.surface);
        }
    }

    void addEdgesAndVertexes(const std::shared_ptr<const Facets>& facets) {
        const auto midNodes = midNodesAlongEdges(*facets, m_topology);
        // The entity's nodes are in order along the edge, mid-side nodes included, so they can be
        // read as a polyline.
        for (const hrl::HRLFacetEdge& edge : m_topology.edges)
            note(edge.id, m_store.add(Type::Edge, facets, withMidNodes(edge.nodeIds, midNodes)));
        for (const hrl::HRLFacetVertex& vertex : m_topology.vertexes)
            note(vertex.id, m_store.add(Type::Vertex, facets, {vertex.nodeId}));
    }

    // Takes positions among the records, not ids. Where a region stands for the body, this links
    // the faces to the body directly.
    void linkRecords(std::uint32_t parent, std::span<const std::uint32_t> children) {
        for (const std::uint32_t child : children) {
            m_store.link(m_body.entityIds[parent], m_body.entityIds[child]);
            m_hasParent[child] = true;
        }
    }

    /// In the order of the records' lists, which is the order of the entities' links.
    void linkEntities() {
        // Each record has an entity of its own, made here, so the links tell which have a parent without the
        // entities being read again.
        m_hasParent.assign(m_body.entityIds.size(), false);
        for (std::uint32_t region = 0; region < m_topology.regions.size(); ++region)
            linkRecords(region, m_links.facesOfRegion[region]);
        // Loops get no entities: their members become children of the loop's face. A member that
        // two loops of one face share is linked once, since `link` passes over repeats.
        for (std::uint32_t loop = 0; loop < m_topology.loops.size(); ++loop)
            linkRecords(m_links.faceOfLoop[loop], m_links.membersOfLoop[loop]);
        // With 1 region and 6 faces the first edge is at position 7.
        const auto firstEdge = static_cast<std::uint32_t>(m_topology.regions.size() + m_topology.faces.size());
        for (std::uint32_t edge = 0; edge < m_topology.edges.size(); ++edge)
            linkRecords(firstEdge + edge, m_links.vertexesOfEdge[edge]);

        // The body itself holds what nothing else does.
        for (std::size_t position = 0; position < m_body.entityIds.size(); ++position)
            if (const std::int32_t entity = m_body.entityIds[position]; entity != m_body.id && !m_hasParent[position])
                m_store.link(m_body.id, entity);
    }

    GeometryStore& m_store;
    const hrl::HRLIFacetMeshTopology& m_topology;
    const RecordLinks& m_links;
    BuiltBody m_body;
    /// By position among the records.
    std::vector<bool> m_hasParent;
};

} // namespace

// The body is joined to its part only after its own links are made, so a listener that
// `finishBody` calls finds it complete.
BuiltBody buildBody(GeometryStore& store, std::int32_t part, const std::shared_ptr<const Facets>& facets,
                    const hrl::HRLIFacetMeshTopology& topology, const RecordLinks& links, const BodyOptions& options) {
    BuiltBody body = BodyBuilder(store, topology, links).build(facets, options);
    store.finishBody(part, body.id);
    return body;
}

} // namespace kyt::host
