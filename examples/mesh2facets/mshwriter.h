#pragma once

#include "platform/kernel/sequence.h"
#include "platform/persistence/meshrecords.h"

#include <filesystem>
#include <span>
#include <string>

namespace kyt::msh {

/// Collects a text in the format MSH 2.2. Gmsh makes an entity of the elements that have one dimension and one tag.
class Writer {
public:
    void addNode(u64 id, const NVKDouble3DPoint& location);

    /// A point, a line, a triangle or a quadrilateral, linear or quadratic. Elements are numbered as they come.
    void addElement(int dimension, int entity, std::span<const u64> nodeIds);

    /// Replaces `file` once all is written, or raises `FileError` and leaves it as it was. A symbolic link is written
    /// through, and a file keeps its mode. A file that the user may not write is refused, whatever its folder allows.
    void save(const std::filesystem::path& file) const;

private:
    std::string m_nodes;
    std::string m_elements;
    std::size_t m_nodeCount = 0;
    std::size_t m_elementCount = 0;
};

} // namespace kyt::msh
