/*
 * Turns the text of an MSH file into a mesh and its physical groups in one pass over its lines.
 * The format section settles whether entries stand one to a line (2.2) or in blocks under a common
 * head (4.1); both ways end in the same steps, which check an element's nodes and store it. Nodes
 * must come before elements, since each element's nodes are looked up in the index built at the
 * end of the node section. The group of the current element is passed on in a member, not an
 * argument.
 */
#include "examples/mesh2facets/mshreader.h"

#include "examples/mesh2facets/linereader.h"
#include "examples/mesh2facets/mshformat.h"
#include "platform/kernel/idindex.h"

#include <cerrno>
#include <fstream>
#include <optional>
#include <vector>

namespace kyt::msh {

namespace {

/// The ids of one kind, each with the line that gave it.
class IdList {
public:
    explicit IdList(std::string kind) : m_kind(std::move(kind)) {}

    u64 read(LineReader& in, std::string_view what) {
        m_ids.push_back(in.number<u64>(what));
        m_lines.push_back(in.lineNumber());
        return m_ids.back();
    }

    /// Fails at the first id that repeats an earlier one.
    IdIndex index(const LineReader& in) const {
        IdIndex index(m_ids);
        // In the ids 7, 9, 7 the third is found at position 0 rather than 2, so the message names
        // the line of the third.
        for (std::size_t position = 0; position < m_ids.size(); ++position)
            if (index.find(m_ids[position]) != position)
                in.failAt(m_lines[position], m_kind + " " + std::to_string(m_ids[position]) + " is repeated");
        return index;
    }

    const NVKSequence<u64>& ids() const { return m_ids; }

private:
    std::string m_kind;
    NVKSequence<u64> m_ids;
    std::vector<std::size_t> m_lines;
};

/// A count in the file only ever bounds a loop, each turn of which needs a line or a word; none reserves memory.
class Parser {
public:
    /// `source` is a text or a stream.
    template <class Source>
    Parser(Source& source, const std::filesystem::path& file) : m_in(source, file) {}

    // The format comes first, as it sets `m_hasBlocks`, which decides how later sections are read.
    // The result is moved out of the members, so a parser serves for one call.
    Content parse() {
        readFormat();
        while (m_in.tryNextLine()) {
            const std::string_view section = m_in.rest();
            if (section == "$Nodes")
                readNodes();
            else if (section == "$Elements")
                readElements();
            else if (section == "$Entities" && m_hasBlocks)
                readEntities();
            else
                skipSection(section);
        }
        // A file that holds only points fails here too, since points are checked but not stored.
        if (m_mesh.elements.empty())
            m_in.fail("the file has no lines, surface elements or solid elements");
        return {std::move(m_mesh), std::move(m_groups)};
    }

private:
    void readFormat() {
        m_in.expectLine("$MeshFormat");
        m_in.nextLine("the version");
        const std::string_view version = m_in.word();
        if (version != "2.2" && version != "4.1")
            m_in.fail("the version " + excerpt(version) + " is not supported, only 2.2 and 4.1 are");
        m_hasBlocks = version == "4.1";
        if (m_in.number<int>("the file type") != 0)
            m_in.fail("binary files are not supported");
        m_in.expectLine("$EndMeshFormat");
    }

    // A section such as $PhysicalNames is passed over up to the line $EndPhysicalNames. An end
    // without its start is refused, as is text between sections.
    void skipSection(std::string_view section) {
        if (!section.starts_with('$') || section.starts_with("$End"))
            m_in.failExpecting("the start of a section");
        const std::string end = "$End" + std::string(section.substr(1));
        const std::string what = excerpt(end);
        do
            m_in.nextLine(what);
        while (m_in.rest() != end);
    }

    /// Reads a section's count and its entries: `readEntry` each of them, or `readBlock`, which says how many it read.
    template <class ReadEntry, class ReadBlock>
    void readCounted(ReadEntry readEntry, ReadBlock readBlock) {
        // In 4.1 the line starts with the number of blocks and the number of entries in all of
        // them: with 2 and 5, two blocks must hold five entries together. What follows on that
        // line is left unread. In 2.2 the one count is that of the entries.
        m_in.nextLine("a count");
        const std::size_t headLine = m_in.lineNumber();
        const auto count = m_in.number<u64>("a count");
        if (!m_hasBlocks) {
            m_in.expectEndOfLine();
            for (u64 entry = 0; entry < count; ++entry)
                readEntry();
            return;
        }

        const auto stated = m_in.number<u64>("a count");
        u64 found = 0;
        for (u64 block = 0; block < count; ++block)
            found += readBlock();
        if (found != stated)
            m_in.failAt(headLine,
                        "the count is " + std::to_string(stated) + ", but the blocks hold " + std::to_string(found));
    }

    /// Notes the physical group of each curve, surface and volume.
    void readEntities() {
        m_in.nextLine("the counts of entities");
        std::array<u64, 4> counts;
        for (u64& count : counts)
            count = m_in.number<u64>("a count");
        for (int dimension = 0; dimension < std::ssize(counts); ++dimension) {
            for (u64 entity = 0; entity < counts[dimension]; ++entity) {
                m_in.nextLine("an entity");
                const int tag = m_in.number<int>("the tag of an entity");
                const int boxCoordinates = dimension == 0 ? 3 : 6;
                for (int skipped = 0; skipped < boxCoordinates; ++skipped)
                    m_in.word();
                // Only the first physical tag is taken; the rest of the line is left unread.
                if (m_in.number<u64>("a count of physical tags") > 0)
                    m_groupOfEntity[{dimension, tag}] = m_in.number<std::int64_t>("a physical tag");
            }
        }
        m_in.expectLine("$EndEntities");
    }

    struct BlockHead {
        /// For nodes whether they have parameters; for elements their type.
        int kind;
        u64 count;
    };

    // Besides its result this sets `m_group`, which `keepIfHighest` reads for each element of the
    // block. An entity that $Entities has not given by now leaves the block without a group.
    BlockHead readBlockHead() {
        m_in.nextLine("a block");
        // The braces fix the order in which the two numbers are read from the line, which plain
        // function arguments would not. The same holds for the head below and for the coordinates
        // of a location.
        const auto group = m_groupOfEntity.find(
            {m_in.number<int>("the dimension of a block"), m_in.number<int>("the entity of a block")});
        m_group = group != m_groupOfEntity.end() ? group->second : noGroup;
        const BlockHead head{m_in.number<int>("the kind of a block"), m_in.number<u64>("the size of a block")};
        m_in.expectEndOfLine();
        return head;
    }

    void readNodes() {
        if (m_nodes)
            m_in.fail("a second $Nodes section");
        IdList ids("node");
        readCounted(
            [&] {
                m_in.nextLine("a node");
                const u64 id = ids.read(m_in, "a node id");
                m_mesh.addNode(id, readLocation());
                m_in.expectEndOfLine();
            },
            [&] { return readNodeBlock(ids); });
        m_in.expectLine("$EndNodes");
        // Set only now, so an index that is there means that the whole section was read and no id
        // repeats.
        m_nodes = ids.index(m_in);
    }

    // A block lists all its ids first and then the locations in the same order. The number of
    // nodes in the mesh is therefore the place of the next id: if 5 nodes are stored and the block
    // brings 3 ids, the second loop runs for the places 5, 6 and 7.
    u64 readNodeBlock(IdList& ids) {
        const auto [hasParameters, count] = readBlockHead();
        for (u64 node = 0; node < count; ++node) {
            m_in.nextLine("a node id");
            ids.read(m_in, "a node id");
            m_in.expectEndOfLine();
        }
        while (m_mesh.nodes.size() < ids.ids().size()) {
            m_in.nextLine("a node");
            m_mesh.addNode(ids.ids()[m_mesh.nodes.size()], readLocation());
            if (!hasParameters)
                m_in.expectEndOfLine();
        }
        return count;
    }

    NVKDouble3DPoint readLocation() {
        const auto coordinate = [this] {
            const auto value = m_in.number<double>("a finite coordinate");
            if (!std::isfinite(value))
                m_in.fail("a coordinate is not finite");
            return value;
        };
        return {coordinate(), coordinate(), coordinate()};
    }

    void readElements() {
        if (!m_nodes || std::exchange(m_hasElements, true))
            m_in.fail("$Elements must come once, after $Nodes");
        IdList ids("element");
        readCounted([&] { readTaggedElement(ids); }, [&] { return readElementBlock(ids); });
        m_in.expectLine("$EndElements");
        // Called for its check alone; the ids of points and of dropped elements count as well.
        ids.index(m_in);
    }

    // In the line "7 2 2 5 1 10 11 12", element 7 is a triangle (type 2) with two tags, 5 and 1,
    // and the nodes 10, 11 and 12. The first tag is its group; the others are read only to get
    // past them.
    void readTaggedElement(IdList& ids) {
        m_in.nextLine("an element");
        const u64 id = ids.read(m_in, "an element id");
        const ElementType* type = typeOf(m_in.number<int>("an element type"));
        const auto tagCount = m_in.number<u64>("a count of tags");
        m_group = tagCount > 0 ? m_in.number<std::int64_t>("a tag") : noGroup;
        for (u64 tag = 1; tag < tagCount; ++tag)
            m_in.number<std::int64_t>("a tag");
        readNodesOf(id, type);
    }

    u64 readElementBlock(IdList& ids) {
        const auto [code, count] = readBlockHead();
        const ElementType* type = typeOf(code);
        for (u64 element = 0; element < count; ++element) {
            m_in.nextLine("an element");
            readNodesOf(ids.read(m_in, "an element id"), type);
        }
        return count;
    }

    /// Null for a point.
    const ElementType* typeOf(int code) const {
        const auto type = std::ranges::find(elementTypes, code, &ElementType::code);
        if (type == std::end(elementTypes) && code != pointTypeCode)
            m_in.fail("the element type " + std::to_string(code) + " is not supported");
        return code == pointTypeCode ? nullptr : type;
    }

    // Needs `m_nodes` to be set, which `readElements` ensures. A point has one node, which is
    // checked although the point is not kept.
    void readNodesOf(u64 id, const ElementType* type) {
        std::array<u64, ElementType::maxNodes> room;
        const auto nodes = std::span(room).first(type ? type->nodeCount : 1);
        for (u64& node : nodes) {
            node = m_in.number<u64>("a node id");
            if (!m_nodes->contains(node))
                m_in.fail("node " + std::to_string(node) + " is unknown");
        }
        m_in.expectEndOfLine();
        if (type)
            keepIfHighest(id, *type, nodes);
    }

    void keepIfHighest(u64 id, const ElementType& type, std::span<const u64> inFile) {
        const int dimension = dimensionOf(type.shape);
        if (dimension < m_dimension)
            return;
        // If triangles follow lines, the first triangle drops the lines and their groups and keeps
        // only the nodes; a line that comes later has already returned above. As the dimension can
        // rise only to 1, 2 and 3, the nodes are copied three times at most.
        if (dimension > std::exchange(m_dimension, dimension)) {
            m_mesh = {.nodes = m_mesh.nodes};
            m_groups.clear();
        }
        if (m_group != noGroup)
            m_groups[m_group].push_back(id);

        // Corners keep their places, and mid-side nodes go through the table. In a tetrahedron of
        // 10 nodes, place 8 takes the file's 4 + 5 = 9 and place 9 takes its 8, so the last two
        // are swapped.
        std::array<u64, ElementType::maxNodes> nodes;
        const std::size_t corners = cornerCountOf(type.shape);
        for (std::size_t i = 0; i < inFile.size(); ++i)
            nodes[i] = inFile[i < corners ? i : corners + type.midNodeOrder[i - corners]];
        // No geometry lies on such an element, and the library refuses the mesh for it.
        if (CAEData::foldsAMidNode(type.shape, std::span(nodes).first(inFile.size())))
            m_in.fail("element " + std::to_string(id) +
                      " puts a mid-side node on one of its corners or on another of its edges");
        m_mesh.addElement(id, type.shape, std::span(nodes).first(inFile.size()));
    }

    static constexpr std::int64_t noGroup = 0;

    LineReader m_in;
    bool m_hasBlocks = false;
    bool m_hasElements = false;
    std::optional<IdIndex> m_nodes;
    int m_dimension = 0;
    host::MeshData m_mesh;

    // The dimension is part of the key because a curve and a surface may have the same tag.
    std::map<std::pair<int, int>, std::int64_t> m_groupOfEntity;
    /// That of the element being read.
    std::int64_t m_group = noGroup;
    std::map<std::int64_t, NVKSequence<u64>> m_groups;
};

} // namespace

FileError::FileError(const std::filesystem::path& file, const std::string& reason)
    : std::runtime_error(file.string() + ": " + reason) {}

FileError::FileError(const std::filesystem::path& file, std::size_t line, const std::string& reason)
    : std::runtime_error(file.string() + ':' + std::to_string(line) + ": " + reason) {}

Content parse(std::string_view text, const std::filesystem::path& file) {
    return Parser(text, file).parse();
}

Content read(const std::filesystem::path& file) {
    // Cleared so that the message can't show the error of some earlier call.
    errno = 0;
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw FileError(file, "can't be read: " + std::generic_category().message(errno));
    return Parser(stream, file).parse();
}

} // namespace kyt::msh
