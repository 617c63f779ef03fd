#include "examples/mesh2facets/mshwriter.h"

#include "examples/mesh2facets/mshformat.h"
#include "examples/mesh2facets/mshreader.h"
#include "platform/kernel/scopeexit.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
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

/// That of the last call that failed, as `errno` tells it.
std::error_code lastError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

/// The file that `file` leads to through symbolic links; it need not exist. A relative link counts from its own
/// folder, as the system has it.
fs::path targetOf(const fs::path& file) {
    // As many links as Linux follows.
    constexpr int longestChain = 40;
    fs::path target = file;
    for (int link = 0; link <= longestChain; ++link) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error)))
            return target;
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            throw FileError(file, "can't be written: " + error.message());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    throw FileError(file, "can't be written: " + std::generic_category().message(ELOOP));
}

/// Whether the system lets the user write `file`, which is left as it is.
std::error_code tryToOpenForWriting(const fs::path& file) {
    errno = 0;
    std::FILE* const opened = std::fopen(file.c_str(), "ab");
    if (!opened)
        return lastError();
    std::fclose(opened);
    return {};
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
    const fs::path target = targetOf(file);
    std::error_code isMissing;
    const fs::file_status status = fs::status(target, isMissing);
    // Renaming would put a plain file in the place of a device or a pipe.
    if (fs::is_other(status))
        throw FileError(file, "can't be written: it is no regular file");
    // Renaming asks only the folder; the file has its own say.
    if (fs::exists(status))
        if (const std::error_code refusal = tryToOpenForWriting(target))
            throw FileError(file, "can't be written: " + refusal.message());

    // Written beside the target and renamed, so that a run that fails half way leaves the old file whole.
    const fs::path draft = fs::path(target) += "." + std::to_string(std::random_device()()) + ".part";
    errno = 0;
    std::FILE* const out = std::fopen(draft.c_str(), "wbx");
    if (!out)
        throw FileError(file, "can't be written: " + lastError().message());
    const ScopeExit removeDraft([&] {
        std::error_code isGone;
        fs::remove(draft, isGone);
    });

    std::error_code error;
    if (fs::exists(status))
        fs::permissions(draft, status.permissions(), error);
    const auto put = [&](std::string_view text) {
        errno = 0;
        if (!error && std::fwrite(text.data(), 1, text.size(), out) != text.size())
            error = lastError();
    };
    put("$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n");
    put(std::to_string(m_nodeCount) + '\n');
    put(m_nodes);
    put("$EndNodes\n$Elements\n");
    put(std::to_string(m_elementCount) + '\n');
    put(m_elements);
    put("$EndElements\n");
    errno = 0;
    if (std::fclose(out) != 0 && !error)
        error = lastError();
    if (!error)
        fs::rename(draft, target, error);
    if (error)
        throw FileError(file, "can't be written: " + error.message());
}

} // namespace kyt::msh
