#include "examples/mesh2facets/arguments.h"

#include "platform/kernel/stringutility.h"

#include <CLI/CLI.hpp>

#include <sstream>

namespace kyt::mesh2facets {

namespace {

/// Puts the usage of the README on top of the help.
class Formatter final : public CLI::Formatter {
public:
    std::string make_usage(const CLI::App* /*app*/, std::string /*name*/) const override {
        return std::string("Usage: ") + usage + "\n";
    }
};

double angleOf(const std::string& option, const std::string& text) {
    const auto degrees = stringToReal64(text);
    if (!degrees || !(*degrees >= 0 && *degrees <= 180))
        throw UsageError(option + " needs degrees from 0 to 180, not \"" + text + '"');
    return *degrees;
}

/// The option's text is converted once all are parsed: the parser would take "nan" for a number within any range.
class Angle {
public:
    Angle(CLI::App& app, std::string name, double& angle, const std::string& meaning)
        : m_name(std::move(name)), m_angle(angle) {
        app.add_option(m_name, m_text, meaning)
            ->type_name("DEG")
            ->default_str((std::ostringstream() << angle).str())
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    /// The parser holds on to the text.
    Angle(const Angle&) = delete;
    Angle& operator=(const Angle&) = delete;

    void convert() const {
        if (m_text)
            m_angle = angleOf(m_name, *m_text);
    }

private:
    std::string m_name;
    double& m_angle;
    std::optional<std::string> m_text;
};

/// Fails if `out` is the file of `mesh`, through another path, a link or another name of the same file.
void checkOut(const Arguments& arguments) {
    std::error_code isMissing;
    if (arguments.mesh && arguments.out && std::filesystem::equivalent(*arguments.mesh, *arguments.out, isMissing))
        throw UsageError("--out names the mesh that is read");
}

} // namespace

Arguments parseArguments(std::span<const char* const> words) {
    Arguments arguments;
    CLI::App app("Recovers the faces, edges and vertexes of a mesh, and makes facet bodies of them.", "mesh2facets");
    app.formatter(std::make_shared<Formatter>());
    app.add_option("MESH.msh", arguments.mesh,
                   "A text file in Gmsh's format 2.2 or 4.1, or else the built-in sample. Each of several physical "
                   "groups is a material.")
        ->type_name("");
    const Angle angles[] = {
        {app, "--angle", arguments.angle, "Faces end where the mesh bends by more than this."},
        {app, "--vertex-angle", arguments.vertexAngle, "Edges get a vertex where they turn by more than this."},
    };
    app.add_option("--out", arguments.out,
                   "Writes each face, edge and vertex as an entity of its own, for Gmsh to show.")
        ->type_name("FILE.msh");
    app.add_flag("--json", arguments.json, "Prints the counts and times as one JSON object.");

    // The parser takes the words from the back.
    std::vector<std::string> backwards(words.rbegin(), words.rend());
    try {
        app.parse(backwards);
    } catch (const CLI::CallForHelp&) {
        return {.help = app.help()};
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    for (const Angle& angle : angles)
        angle.convert();
    checkOut(arguments);
    return arguments;
}

} // namespace kyt::mesh2facets
