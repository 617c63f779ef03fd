#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace kyt::mesh2facets {

inline constexpr char usage[] = "mesh2facets [MESH.msh] [--angle DEG] [--vertex-angle DEG] [--out FILE.msh] [--json]";

struct Arguments {
    /// Without one the built-in sample part is used.
    std::optional<std::filesystem::path> mesh;
    double angle = 40;
    double vertexAngle = 40;
    /// Never the file of `mesh`, by whatever path.
    std::optional<std::filesystem::path> out;
    bool json = false;
    /// Not empty when help was asked for: the text to print, and nothing else is to be done.
    std::string help;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `words` come without the program's name. Raises `UsageError`.
Arguments parseArguments(std::span<const char* const> words);

} // namespace kyt::mesh2facets
