#pragma once

#include "platform/kernel/sequence.h"
#include "platform/persistence/meshrecords.h"

#include <filesystem>
#include <span>
#include <string>

namespace kyt::msh {

/// A file for `Writer::save`, checked before the work that fills it. A regular file is replaced once all is written,
/// and a symbolic link to one is written through; anything else, such as a terminal, a pipe or a descriptor that the
/// program was given (`/dev/stdout`, `/dev/fd/3`), is written in place, as it stands: the file under `/dev/stdout >>
/// log` is appended to, not replaced.
class Output {
public:
    /// Raises `FileError` if `file` can't be written: its folder is missing or closed to the user, it is a folder, it
    /// is a file that the user may not write, or the links to it go round in a circle.
    explicit Output(std::filesystem::path file);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();

    const std::filesystem::path& file() const { return m_file; }
    /// Whether the file is written in place rather than replaced.
    bool isInPlace() const { return m_descriptor >= 0; }

private:
    friend class Writer;

    std::filesystem::path m_file;
    /// The regular file to replace, once the links are followed.
    std::filesystem::path m_target;
    std::filesystem::file_status m_status;
    /// Open while the file is written in place.
    int m_descriptor = -1;
};

/// Collects a text in the format MSH 2.2. Gmsh makes an entity of the elements that have one dimension and one tag.
class Writer {
public:
    void addNode(u64 id, const NVKDouble3DPoint& location);

    /// A point, a line, a triangle or a quadrilateral, linear or quadratic. Elements are numbered as they come.
    void addElement(int dimension, int entity, std::span<const u64> nodeIds);
    std::size_t elementCount() const { return m_elementCount; }

    /// Writes all to `output`, or raises `FileError` and leaves a file that is replaced as it was. A file keeps its
    /// mode. Once SIGINT, SIGTERM or SIGHUP comes, the writing stops within a moment with `Interrupted`, and no part of
    /// it is left behind beside the file.
    void save(const Output& output) const;
    void save(const std::filesystem::path& file) const { save(Output(file)); }

private:
    std::string m_nodes;
    std::string m_elements;
    std::size_t m_nodeCount = 0;
    std::size_t m_elementCount = 0;
};

} // namespace kyt::msh
