#pragma once

#include "host/persistence/meshdata.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string_view>

namespace kyt::msh {

/// A file that can't be read or written. Its text is one line: "FILE:LINE: reason", or "FILE: reason".
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, const std::string& reason);
    FileError(const std::filesystem::path& file, std::size_t line, const std::string& reason);
};

struct Content {
    host::MeshData mesh;
    /// The elements of `mesh` in each physical group, by its tag. An element counts for its first group only.
    std::map<std::int64_t, NVKSequence<u64>> physicalGroups;
};

/// No line of a mesh file is longer; one that is, such as that of a file that is no text, is refused.
inline constexpr std::size_t longestLine = std::size_t{1} << 20;

/// The elements of the highest dimension in a text of Gmsh's formats MSH 2.2 and 4.1, with all its nodes. `file` is
/// for the messages. Whatever the text holds, this answers a sound mesh or raises `FileError`, and needs memory only
/// in proportion to its length.
Content parse(std::string_view text, const std::filesystem::path& file);

/// Like `parse`, as the file is read: what is no mesh is refused at its first wrong line, even if the file never ends.
Content read(const std::filesystem::path& file);

} // namespace kyt::msh
