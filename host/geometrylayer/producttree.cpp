/*
 * Reads an indented description into numbered nodes and finds them by their path. For each line,
 * `parse` works out the parent from the indent, and `add` checks the name and enters the node in
 * both the list and the index. The first broken rule gives up the whole tree.
 */
#include "host/geometrylayer/producttree.h"

#include "platform/kernel/stringutility.h"

#include <istream>

namespace kyt::host {

std::optional<ProductTree> ProductTree::parse(std::istream& description) {
    constexpr std::size_t indentWidth = 2;

    ProductTree tree;
    std::vector<std::int32_t> ancestors;
    for (std::string line; std::getline(description, line);) {
        const std::string_view text = trimmed(line);
        if (text.empty())
            continue;
        const std::size_t indent = line.find_first_not_of(' ');
        const std::size_t depth = indent / indentWidth;
        // A line may be at most one level deeper than the one before, and only the first may have
        // no indent. After a line with 4 blanks, 6 are allowed, but 5 or 8 are not.
        if (indent % indentWidth != 0 || depth > ancestors.size() || (depth == 0 && tree.size() > 0))
            return std::nullopt;

        // Cuts the chain back to the parent. In the header's example, the chain is {1, 2} after
        // "Housing"; "Shaft" has depth 1, which leaves {1}, so its parent is the root.
        ancestors.resize(depth);
        // The shape keeps its colon, and is empty without one.
        const std::size_t colon = std::min(text.find(':'), text.size());
        if (!tree.add(depth > 0 ? ancestors.back() : 0, trimmed(text.substr(0, colon)), text.substr(colon)))
            return std::nullopt;
        ancestors.push_back(tree.size());
    }
    return tree.size() > 0 ? std::optional(std::move(tree)) : std::nullopt;
}

std::int32_t ProductTree::find(const std::string& identifier) const {
    const auto found = m_indices.find(identifier);
    return found != m_indices.end() ? found->second : 0;
}

bool ProductTree::add(std::int32_t parent, std::string_view name, std::string_view shape) {
    if (name.empty() || name.find_first_of("/;") != std::string_view::npos)
        return false;
    const std::int32_t index = size() + 1;
    // Such as "/Gearbox/Shaft/Axle". As it includes the parent's path, equal names clash among
    // siblings only.
    std::string identifier = (contains(parent) ? node(parent).identifier : "") + '/' + std::string(name);
    if (!m_indices.emplace(identifier, index).second)
        return false;

    m_nodes.push_back({std::string(name), std::move(identifier), std::string(shape)});
    if (contains(parent))
        m_nodes[static_cast<std::size_t>(parent - root)].children.push_back(index);
    return true;
}

} // namespace kyt::host
