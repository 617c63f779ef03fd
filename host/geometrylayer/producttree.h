#pragma once

#include "platform/kernel/sequence.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kyt::host {

/// The assemblies and parts of a CAD file. This host reads no CAD format: whatever its extension, a file holds a
/// description such as
///
///     Gearbox
///       Housing: cast, second draft
///       Shaft
///         Axle
///
/// A line is a node, indented by two blanks more than the node that holds it. Behind a colon stands any text for the
/// node's shape; a part has changed when that has. There is one root. A name has no "/" or ";", and siblings differ.
class ProductTree {
public:
    struct Node {
        std::string name;
        std::string identifier;
        std::string shape;
        NVKSequence<std::int32_t> children;
    };

    /// Nodes are numbered in the order of their lines, so a node comes before all that it holds.
    static constexpr std::int32_t root = 1;

    /// Nothing for a description that is empty or breaks the rules.
    static std::optional<ProductTree> parse(std::istream& description);

    std::int32_t size() const { return static_cast<std::int32_t>(m_nodes.size()); }
    bool contains(std::int32_t index) const { return index >= root && index <= size(); }
    const Node& node(std::int32_t index) const { return m_nodes.at(static_cast<std::size_t>(index - root)); }

    /// 0 if there is none.
    std::int32_t find(const std::string& identifier) const;

private:
    /// `parent` is 0 for the root. False for a name that isn't allowed there.
    bool add(std::int32_t parent, std::string_view name, std::string_view shape);

    std::vector<Node> m_nodes;
    std::map<std::string, std::int32_t> m_indices;
};

} // namespace kyt::host
