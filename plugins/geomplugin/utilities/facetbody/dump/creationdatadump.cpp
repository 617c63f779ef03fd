/*
 * Renders the mesh and topology records handed to body creation as text for the log, with remarks
 * on inconsistencies. All record ids are entered with their kinds before the records are written,
 * so that each link can be checked even if it points to a record further down. Links to absent ids
 * or to the wrong kind, ids used twice, and edges with equal node chains are reported within the
 * text. The records themselves are not changed, and nothing is rejected.
 */
#include "plugins/geomplugin/utilities/facetbody/dump/creationdatadump.h"

#include "platform/kernel/stringutility.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"

#include <absl/container/flat_hash_map.h>

#include <map>
#include <sstream>

namespace kyt::lumo::plugin::geometry {

namespace {

/// The numbers are those that the dump shows.
enum Kind : int { Face = 0, Loop = 1, Edge = 2, Vertex = 3 };

// Both tables are indexed by Kind, so their order has to follow the enumerator values.
constexpr std::array<std::string_view, 4> titleOf{"Face", "Loop", "Edge", "Vertex"};
constexpr std::array<std::string_view, 4> nounOf{"face", "loop", "edge", "vertex"};

/// One list of links in a record.
struct LinkList {
    std::string_view heading;
    Kind expected;
    std::string_view role;

    /// How the message about a wrong kind begins, where that is not the kind's title.
    std::string_view wrongKindTitle = titleOf[expected];
};

constexpr LinkList faceChildren{" childloops: ", Loop, "face child"};
constexpr LinkList loopChildren{" childEdges: ", Edge, "loop child"};
constexpr LinkList loopParents{" parentFaces: ", Face, "loop parent"};
constexpr LinkList edgeChildren{" childVertexes: ", Vertex, "edge child"};
constexpr LinkList edgeParents{" parentLoops: ", Loop, "edge parent"};
// Here the message about a wrong kind begins with the lower-case noun, while the one about missing
// data still uses the title.
constexpr LinkList vertexParents{" parentEdges: ", Edge, "vertex parent", nounOf[Edge]};

/// The same for a chain and its reverse.
std::vector<u64> undirected(const NVKSequence<u64>& chain) {
    // The smaller of the two directions in lexicographic order is the key: 5, 8, 3 and 3, 8, 5
    // both become 3, 8, 5. Closed chains that start at different nodes stay different, as 1, 2, 3,
    // 1 and 2, 3, 1, 2 do.
    return std::min(std::vector(chain.begin(), chain.end()), std::vector(chain.rbegin(), chain.rend()));
}

class Dump {
public:
    // The classic locale keeps ids free of digit grouping, whatever the global locale is.
    Dump() { m_text.imbue(std::locale::classic()); }

    // Callable only on an expiring object, because the text is moved out at the end and the
    // collected ids are not reset.
    std::string describe(const wqn::SurfaceMeshData& mesh, const hrl::HRLIFacetMeshTopology& topology) && {
        m_text << "\nLog Create Facet Body Data:\nNode Info:";
        writeMesh(mesh);

        // Must precede the writing of links, which look ids up in m_kinds. Remarks about repeated
        // ids therefore appear above the topology heading.
        enterIds(Face, topology.faces);
        enterIds(Loop, topology.loops);
        enterIds(Edge, topology.edges);
        enterIds(Vertex, topology.vertexes);

        m_text << "\nInput Topo: \n";
        writeFaces(topology.faces);
        writeLoops(topology.loops);
        writeEdges(topology.edges);
        writeVertexes(topology.vertexes);
        m_text << "-----------------------------End-----------------\n";
        return std::move(m_text).str();
    }

private:
    void writeIdLine(std::string_view heading, std::span<const u64> ids) {
        m_text << heading;
        for (const u64 id : ids)
            m_text << id << ' ';
        m_text << '\n';
    }

    void writeMesh(const wqn::SurfaceMeshData& mesh) {
        for (std::size_t node = 0; node < mesh.nodes.size(); ++node) {
            const auto [x, y, z] = mesh.nodes.points[node];
            m_text << "Node Id: " << mesh.nodes.ids[node] << ", Location: " << stringFromReal64(x) << ' '
                   << stringFromReal64(y) << ' ' << stringFromReal64(z) << '\n';
        }
        for (std::size_t element = 0; element < mesh.elements.size(); ++element) {
            m_text << "Element Id: " << mesh.elements.ids[element];
            writeIdLine(", Nodes: ", mesh.elements.nodesAt(element));
        }
    }

    template <class Record>
    void enterIds(Kind kind, const std::vector<Record>& records) {
        for (const Record& record : records) {
            // The remark names the new kind and shows the number of the earlier one, which the
            // exchange replaces in the same step. If 4 is a face and then an edge, it names Edge 4
            // with type 0, and links to 4 are afterwards checked against Edge. Two records of one
            // kind with the same id are reported too.
            if (const auto [entry, isNew] = m_kinds.try_emplace(record.id, kind); !isNew)
                m_text << "\nInput Topo Invalid: " << titleOf[kind] << ' ' << record.id
                       << "is used in two place, type is " << std::exchange(entry->second, kind) << "\n\n";
        }
    }

    void writeLinks(const LinkList& list, const hrl::HRLLongList& ids) {
        m_text << list.heading;
        for (const std::int32_t id : ids) {
            m_text << id << ' ';
            // The id itself has already been written, so a remark interrupts the list and the
            // remaining ids follow it.
            if (const auto found = m_kinds.find(id); found == m_kinds.end())
                m_text << "\nInvalid Topo: " << titleOf[list.expected] << ' ' << id << "is as " << list.role
                       << ", but no data";
            else if (found->second != list.expected)
                m_text << "\nInvalid Topo: " << list.wrongKindTitle << ' ' << id << "is as " << list.role
                       << ", but it is not a " << nounOf[list.expected] << ", and its type is " << found->second;
        }
    }

    void writeFaces(const std::vector<hrl::HRLFacetFace>& faces) {
        m_text << "-----------------------------Face-----------------\n";
        for (const hrl::HRLFacetFace& face : faces) {
            m_text << "Face Id: " << face.id;
            writeLinks(faceChildren, face.childLoops);
            // The leading line break ends the line of child loops, which writeLinks leaves open.
            writeIdLine("\nelements: ", face.elementIds);
        }
    }

    void writeLoops(const std::vector<hrl::HRLFacetLoop>& loops) {
        m_text << "-----------------------------Loop-----------------\n";
        for (const hrl::HRLFacetLoop& loop : loops) {
            m_text << "Loop Id: " << loop.id;
            writeLinks(loopChildren, loop.members);
            writeLinks(loopParents, loop.parentFaces);
            m_text << '\n';
        }
    }

    void writeEdges(const std::vector<hrl::HRLFacetEdge>& edges) {
        // Groups the edges by their direction-independent chain, so that each edge is compared
        // only with those that share its nodes. The pointers refer to the caller's records, which
        // stay in place during the dump.
        std::map<std::vector<u64>, std::vector<const hrl::HRLFacetEdge*>> edgesByNodes;
        // Edges without nodes are left out, or they would all count as duplicates of each other.
        for (const hrl::HRLFacetEdge& edge : edges)
            if (!edge.nodeIds.empty())
                edgesByNodes[undirected(edge.nodeIds)].push_back(&edge);

        m_text << "-----------------------------edges-----------------\n";
        for (const hrl::HRLFacetEdge& edge : edges) {
            m_text << "Edge Id: " << edge.id;
            // For an edge without nodes the lookup adds an empty group, and nothing is reported.
            // Edges are told apart by address and not by id, so two records with one id still
            // count as different. Each edge of a pair names the other, which gives two remarks.
            for (const hrl::HRLFacetEdge* other : edgesByNodes[undirected(edge.nodeIds)])
                if (other != &edge)
                    m_text << "\nInvalid Edge: Edge " << edge.id << " has same nodes with another edge " << other->id
                           << '\n';
            writeLinks(edgeChildren, edge.childVertexes);
            writeLinks(edgeParents, edge.parentLoops);
            writeIdLine("\nNodes: ", edge.nodeIds);
        }
    }

    void writeVertexes(const std::vector<hrl::HRLFacetVertex>& vertexes) {
        m_text << "-----------------------------vertex-----------------\n";
        for (const hrl::HRLFacetVertex& vertex : vertexes) {
            m_text << "Vertex Id: " << vertex.id;
            writeLinks(vertexParents, vertex.parents);
            // The single node id is passed as a span of length one, so it goes through the same
            // line writer as the chains.
            writeIdLine(" Node: ", std::span(&vertex.nodeId, 1));
        }
    }

    std::ostringstream m_text;

    /// Of the last record with each id.
    absl::flat_hash_map<std::int32_t, Kind> m_kinds;
};

} // namespace

std::string describeCreationData(const wqn::SurfaceMeshData& mesh, const hrl::HRLIFacetMeshTopology& topology) {
    // Each call gets a fresh Dump, so ids from an earlier topology can't show up as duplicates.
    return Dump().describe(mesh, topology);
}

// The whole text is built first and goes to the log as one entry of Information severity, even
// when it contains remarks about invalid records.
void logFacetBodyCreateData(const wqn::SurfaceMeshData& mesh, const hrl::HRLIFacetMeshTopology& topology) {
    GeomPluginErrorHandler::GetErrorHanlder().writeNVKLog(describeCreationData(mesh, topology), Severity::Information);
}

} // namespace kyt::lumo::plugin::geometry
