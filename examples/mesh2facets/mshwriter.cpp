#include "examples/mesh2facets/mshwriter.h"

#include "examples/mesh2facets/mshformat.h"
#include "examples/mesh2facets/mshreader.h"
#include "platform/kernel/scopeexit.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <random>

namespace kyt::msh {

namespace fs = std::filesystem;

namespace {

/// Appends each number and a blank. A real number reads back exactly.
template <class... Numbers>
void append(std::string& text, Numbers... numbers) {
    std::array<char, 32> room;
    ((text.append(room.data(), std::to_chars(room.data(), room.data() + room.size(), numbers).ptr) += ' '), ...);
}

int typeCodeOf(int dimension, std::size_t nodeCount) {
    if (dimension == 0)
        return pointTypeCode;
    for (const ElementType& type : elementTypes)
        if (dimensionOf(type.shape) == dimension && type.nodeCount == nodeCount)
            return type.code;
    throw std::invalid_argument("no element type has " + std::to_string(nodeCount) + " nodes");
}

} // namespace

void Writer::addNode(u64 id, const NVKDouble3DPoint& location) {
    append(m_nodes, id, location.x, location.y, location.z);
    m_nodes.back() = '\n';
    ++m_nodeCount;
}

void Writer::addElement(int dimension, int entity, std::span<const u64> nodeIds) {
    // The entity is the physical group too.
    constexpr int tagCount = 2;
    append(m_elements, ++m_elementCount, typeCodeOf(dimension, nodeIds.size()), tagCount, entity, entity);
    for (const u64 node : nodeIds)
        append(m_elements, node);
    m_elements.back() = '\n';
}

void Writer::save(const fs::path& file) const {
    // Renaming would put a plain file in the place of a device or a pipe.
    std::error_code error;
    if (fs::is_other(file, error))
        throw FileError(file, "can't be written: it is no regular file");

    const fs::path draft = fs::path(file) += "." + std::to_string(std::random_device()()) + ".part";
    const ScopeExit removeDraft([&] {
        std::error_code isGone;
        fs::remove(draft, isGone);
    });

    errno = 0;
    std::ofstream out(draft, std::ios::binary);
    out << "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n"
        << "$Nodes\n"
        << m_nodeCount << '\n'
        << m_nodes << "$EndNodes\n"
        << "$Elements\n"
        << m_elementCount << '\n'
        << m_elements << "$EndElements\n";
    out.close();
    if (out)
        fs::rename(draft, file, error);
    else
        error.assign(errno != 0 ? errno : EIO, std::generic_category());
    if (error)
        throw FileError(file, "can't be written: " + error.message());
}

} // namespace kyt::msh
