#include "examples/mesh2facets/mshwriter.h"

#include "examples/mesh2facets/interruption.h"
#include "examples/mesh2facets/mshformat.h"
#include "examples/mesh2facets/mshreader.h"
#include "platform/kernel/scopeexit.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <random>
#include <unistd.h>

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

[[noreturn]] void refuse(const fs::path& file, const std::error_code& reason) {
    throw FileError(file, "can't be written: " + reason.message());
}

[[noreturn]] void refuse(const fs::path& file, int reason) {
    refuse(file, {reason, std::generic_category()});
}

/// Where a path leads.
struct Way {
    /// The file, once the links are followed.
    fs::path target;
    /// A link on the way is one that the system keeps under /proc for an open file, which need not have a name.
    bool isThroughOpenFile = false;
    /// Set if that open file is one of this program's descriptors.
    int descriptor = -1;
};

/// The number of this program's descriptor that a link in `folder` stands for, or -1.
int ownDescriptor(const fs::path& folder, const fs::path& link) {
    const fs::path self = fs::path("/proc") / std::to_string(::getpid());
    // A thread's folder has the descriptors of its process too.
    if (folder.filename() != "fd" ||
        (folder.parent_path() != self && folder.parent_path().parent_path() != self / "task"))
        return -1;
    const std::string name = link.filename().string();
    int descriptor = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), descriptor);
    return error == std::errc() && end == name.data() + name.size() ? descriptor : -1;
}

/// Follows the links from `file`; it need not exist. A relative link counts from its own folder, as the system has
/// it. The system keeps a link under /proc for each open file, which need not have a name: that is where the way ends.
Way wayTo(const fs::path& file) {
    // As many links as Linux follows.
    constexpr int longestChain = 40;
    Way way{file};
    for (int link = 0; link <= longestChain; ++link) {
        std::error_code error;
        const fs::path folder = fs::weakly_canonical(fs::absolute(way.target).parent_path(), error);
        if (const fs::path inside = folder.relative_path(); !inside.empty() && *inside.begin() == "proc") {
            way.isThroughOpenFile = true;
            way.descriptor = ownDescriptor(folder, way.target);
            return way;
        }
        if (!fs::is_symlink(fs::symlink_status(way.target, error)))
            return way;
        const fs::path next = fs::read_symlink(way.target, error);
        if (error)
            refuse(file, error);
        way.target = next.is_absolute() ? next : way.target.parent_path() / next;
    }
    refuse(file, ELOOP);
}

/// Whether the system lets the user write `file`, which is left as it is.
std::error_code tryToOpenForWriting(const fs::path& file) {
    errno = 0;
    const int opened = ::open(file.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
    if (opened < 0)
        return lastError();
    ::close(opened);
    return {};
}

/// Writes all of `text` in pieces, and stops between them once a signal asks the program to end.
std::error_code writeAll(int descriptor, std::string_view text) {
    // Small enough that a piece takes a moment, and big enough that the disk sets the pace.
    constexpr std::size_t pieceSize = std::size_t{1} << 20;
    while (!text.empty()) {
        stopIfInterrupted();
        errno = 0;
        const ssize_t written = ::write(descriptor, text.data(), std::min(text.size(), pieceSize));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return lastError();
        text.remove_prefix(static_cast<std::size_t>(written));
    }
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

Output::Output(fs::path file) : m_file(std::move(file)) {
    const Way way = wayTo(m_file);
    if (way.descriptor >= 0) {
        // The program's own descriptor is shared, so that what it writes next follows on, as the shell arranged.
        errno = 0;
        m_descriptor = ::fcntl(way.descriptor, F_DUPFD_CLOEXEC, 0);
        if (m_descriptor < 0)
            refuse(m_file, lastError());
        if ((::fcntl(m_descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY) {
            ::close(m_descriptor);
            refuse(m_file, EBADF);
        }
        return;
    }

    std::error_code isMissing;
    m_status = fs::status(m_file, isMissing);
    if (way.isThroughOpenFile ||
        (fs::exists(m_status) && !fs::is_regular_file(m_status) && !fs::is_directory(m_status))) {
        // Renaming would put a plain file in the place of a device or a pipe, or of a file the user did not name.
        errno = 0;
        m_descriptor =
            ::open(m_file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (fs::is_regular_file(m_status) ? O_APPEND : 0));
        if (m_descriptor < 0)
            refuse(m_file, lastError());
        return;
    }

    m_target = way.target;
    if (fs::is_directory(m_status))
        refuse(m_file, EISDIR);
    // Renaming asks only the folder; the file has its own say.
    if (fs::exists(m_status))
        if (const std::error_code refusal = tryToOpenForWriting(m_target))
            refuse(m_file, refusal);
    const fs::path folder = fs::absolute(m_target).parent_path();
    std::error_code error;
    if (!fs::is_directory(fs::status(folder, error)))
        refuse(m_file, error ? error : std::error_code(ENOTDIR, std::generic_category()));
    errno = 0;
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        refuse(m_file, lastError());
}

Output::~Output() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void Writer::save(const Output& output) const {
    const std::string parts[] = {
        "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n" + std::to_string(m_nodeCount) + '\n',
        "$EndNodes\n$Elements\n" + std::to_string(m_elementCount) + '\n',
        "$EndElements\n",
    };
    const std::string_view text[] = {parts[0], m_nodes, parts[1], m_elements, parts[2]};
    std::error_code error;
    if (output.isInPlace()) {
        for (const std::string_view part : text)
            if (!error)
                error = writeAll(output.m_descriptor, part);
        if (error)
            refuse(output.file(), error);
        return;
    }

    // No signal may end the program while the draft is there.
    const HeldSignals held;
    stopIfInterrupted();
    // Written beside the target and renamed, so that a run that fails half way leaves the old file whole.
    const fs::path draft = fs::path(output.m_target) += "." + std::to_string(std::random_device()()) + ".part";
    errno = 0;
    int out = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (out < 0)
        refuse(output.file(), lastError());
    const ScopeExit removeDraft([&] {
        if (out >= 0)
            ::close(out);
        std::error_code isGone;
        fs::remove(draft, isGone);
    });

    if (fs::exists(output.m_status))
        fs::permissions(draft, output.m_status.permissions(), error);
    for (const std::string_view part : text)
        if (!error)
            error = writeAll(out, part);
    errno = 0;
    if (::close(std::exchange(out, -1)) != 0 && !error)
        error = lastError();
    stopIfInterrupted();
    if (!error)
        fs::rename(draft, output.m_target, error);
    if (error)
        refuse(output.file(), error);
    // The file is whole in its place, and a cancel now could only say that it is not.
    finishUninterrupted();
}

} // namespace kyt::msh
