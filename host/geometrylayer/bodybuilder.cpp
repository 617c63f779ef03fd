#include "host/geometrylayer/bodybuilder.h"

#include "host/geometrylayer/facets.h"
#include "platform/kernel/idindex.h"
#include "platform/kernel/idmap.h"

#include <absl/container/flat_hash_map.h>

#include <stdexcept>

namespace kyt::host {

namespace {

using Type = hrl::VTKEntityType;

/// Two corners of a facet, the smaller first.
using Side = std::pair<u64, u64>;

Side sideBetween(u64 a, u64 b) {
    return std::minmax(a, b);
}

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
        u64 previous = corners.back();
        for (const u64 corner : corners) {
            if (const auto [low, high] = sideBetween(std::exchange(previous, corner), corner); low != high)
                checksum ^= scrambled(scrambled(low) + high);
        }
    }
    return checksum;
}

bool allRegionsClose(const Facets& facets, const hrl::HRLIFacetMeshTopology& topology) {
    IdMap<std::int32_t, u64> borders;
    for (const hrl::HRLFacetFace& face : topology.faces)
        borders[face.id] = borderChecksum(facets, face.elementIds);

    const auto closes = [&](const hrl::HRLFacetRegion& region) {
        std::vector faces(region.childFaces.begin(), region.childFaces.end());
        std::ranges::sort(faces);
        faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
        u64 checksum = 0;
        for (const std::int32_t face : faces)
            checksum ^= borders[face];
        return !faces.empty() && checksum == 0;
    };
    return !topology.regions.empty() && std::ranges::all_of(topology.regions, closes);
}

Type bodyTypeOf(const Facets& facets, const hrl::HRLIFacetMeshTopology& topology, const BodyOptions& options) {
    const auto pick = [&](Type faceted, Type smooth) { return options.faceted ? faceted : smooth; };
    if (topology.faces.empty())
        return pick(Type::FacetWireBody, Type::WireBody);
    if (std::ranges::any_of(topology.edges, [](const hrl::HRLFacetEdge& edge) { return edge.parentLoops.empty(); }))
        return pick(Type::FacetGeneralBody, Type::GeneralBody);
    if (options.solid && allRegionsClose(facets, topology))
        return pick(Type::FacetSolidBody, Type::SolidBody);
    return pick(Type::FacetSheetBody, Type::SheetBody);
}

/// The mid-side nodes of the facets' sides that edges run along. Empty for linear facets.
absl::flat_hash_map<Side, u64> midNodesAlongEdges(const Facets& facets, const hrl::HRLIFacetMeshTopology& topology) {
    // Linear facets are told by their sizes alone, which spares reading the nodes of every edge.
    if (std::ranges::all_of(facets.elements().ids(), [&](u64 element) { return facets.midNodesOf(element).empty(); }))
        return {};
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
            const u64 to = corners[(side + 1) % corners.size()];
            if (isOnEdge[facets.nodes().find(from)] && isOnEdge[facets.nodes().find(to)])
                midNodes.emplace(sideBetween(from, to), mids[side]);
        }
    }
    return midNodes;
}

NVKSequence<u64> withMidNodes(const NVKSequence<u64>& chain, const absl::flat_hash_map<Side, u64>& midNodes) {
    if (midNodes.empty())
        return chain;
    NVKSequence<u64> nodes{chain.front()};
    for (std::size_t next = 1; next < chain.size(); ++next) {
        if (const auto mid = midNodes.find(sideBetween(chain[next - 1], chain[next])); mid != midNodes.end())
            nodes.push_back(mid->second);
        nodes.push_back(chain[next]);
    }
    return nodes;
}

class BodyBuilder {
public:
    BodyBuilder(GeometryStore& store, const hrl::HRLIFacetMeshTopology& topology)
        : m_store(store), m_topology(topology) {}

    BuiltBody build(const std::shared_ptr<const Facets>& facets, const BodyOptions& options) && {
        m_body.id = m_store.add(bodyTypeOf(*facets, m_topology, options));
        const std::size_t recordCount =
            m_topology.regions.size() + m_topology.faces.size() + m_topology.edges.size() + m_topology.vertexes.size();
        m_body.recordIds.reserve(recordCount);
        m_body.entityIds.reserve(recordCount);
        addRegions();
        addFaces(facets, options.analytical);
        addEdgesAndVertexes(facets);
        linkEntities();
        return std::move(m_body);
    }

private:
    void note(std::int32_t record, std::int32_t entity) {
        m_body.recordIds.push_back(record);
        m_body.entityIds.push_back(entity);
    }

    void addRegions() {
        const Type type = m_store.typeOf(m_body.id);
        const bool hasCells = type == Type::SolidBody || type == Type::FacetSolidBody;
        for (const hrl::HRLFacetRegion& region : m_topology.regions)
            note(region.id, hasCells ? m_store.add(Type::Cell) : m_body.id);
    }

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
        for (const hrl::HRLFacetEdge& edge : m_topology.edges)
            note(edge.id, m_store.add(Type::Edge, facets, withMidNodes(edge.nodeIds, midNodes)));
        for (const hrl::HRLFacetVertex& vertex : m_topology.vertexes)
            note(vertex.id, m_store.add(Type::Vertex, facets, {vertex.nodeId}));
    }

    /// The records have distinct ids, so the entity of one is found by its position among them.
    std::int32_t entityOf(std::int32_t record) const {
        const IdIndex::Position position = m_records.find(static_cast<u64>(record));
        if (position == IdIndex::none)
            throw std::out_of_range("A body has no record " + std::to_string(record));
        return m_body.entityIds[position];
    }

    void linkRecords(std::int32_t parent, const hrl::HRLLongList& children) {
        if (children.empty())
            return;
        const std::int32_t parentEntity = entityOf(parent);
        for (const std::int32_t child : children)
            m_store.link(parentEntity, entityOf(child));
    }

    void linkEntities() {
        NVKSequence<u64> records;
        records.reserve(m_body.recordIds.size());
        for (const std::int32_t record : m_body.recordIds)
            records.push_back(static_cast<u64>(record));
        m_records = IdIndex(std::move(records));
        for (const hrl::HRLFacetRegion& region : m_topology.regions)
            linkRecords(region.id, region.childFaces);
        for (const hrl::HRLFacetLoop& loop : m_topology.loops)
            for (const std::int32_t face : loop.parentFaces)
                linkRecords(face, loop.members);
        for (const hrl::HRLFacetEdge& edge : m_topology.edges)
            linkRecords(edge.id, edge.childVertexes);

        // The body itself holds what nothing else does.
        for (const std::int32_t entity : m_body.entityIds)
            if (entity != m_body.id && m_store.at(entity).parents.empty())
                m_store.link(m_body.id, entity);
    }

    GeometryStore& m_store;
    const hrl::HRLIFacetMeshTopology& m_topology;
    IdIndex m_records;
    BuiltBody m_body;
};

} // namespace

BuiltBody buildBody(GeometryStore& store, std::int32_t part, const std::shared_ptr<const Facets>& facets,
                    const hrl::HRLIFacetMeshTopology& topology, const BodyOptions& options) {
    BuiltBody body = BodyBuilder(store, topology).build(facets, options);
    store.finishBody(part, body.id);
    return body;
}

} // namespace kyt::host
