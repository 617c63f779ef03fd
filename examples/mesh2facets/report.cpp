/*
 * Turns a finished report into output for two kinds of reader: aligned text for people, or one
 * line of JSON for programs. Both printers only read the report and write to the caller's stream.
 * The text gives the topology counts as identified, the JSON those after any edit, so the two can
 * differ for the same run.
 */
#include "examples/mesh2facets/report.h"

#include <iomanip>
#include <ostream>

namespace kyt::mesh2facets {

std::string counted(std::size_t count, const std::string& one, const std::string& several) {
    return std::to_string(count) + ' ' + (count == 1 ? one : several);
}

void printSummary(std::ostream& out, const Report& report) {
    // A dimension other than 1 or 2, the default 0 included, reads as "solid".
    const std::string kind = report.dimension == 1 ? "line" : report.dimension == 2 ? "surface" : "solid";
    // Hands the stream back, so that each call below can finish its own line.
    const auto step = [&out](const char* name, double seconds) -> std::ostream& {
        return out << "  " << std::left << std::setw(10) << name << std::right << std::fixed << std::setprecision(3)
                   << std::setw(8) << seconds << " s   ";
    };

    const auto [regions, faces, edges, vertices] = report.identified;
    out << report.source << '\n';
    step("read", report.readSeconds) << counted(report.elements, kind + " element", kind + " elements") << '\n';
    step("identified", report.identifySeconds)
        << counted(regions, "region", "regions") << ", " << counted(faces, "face", "faces") << ", "
        << counted(edges, "edge", "edges") << ", " << counted(vertices, "vertex", "vertices") << '\n';
    step("created", report.createSeconds) << counted(report.bodies, "facet body", "facet bodies") << '\n';
    // The label is 23 wide because a step takes 10 + 8 + 5 characters after its indent, which
    // lines the texts up with the counts above.
    for (const auto& [label, text] : report.remarks)
        out << "  " << std::left << std::setw(23) << label << text << '\n';
}

void printJson(std::ostream& out, const Report& report) {
    const auto [regions, faces, edges, vertices] = report.created;
    out << std::fixed << std::setprecision(6);
    out << R"({"dimension": )" << report.dimension << R"(, "elements": )" << report.elements;
    out << R"(, "regions": )" << regions << R"(, "faces": )" << faces;
    out << R"(, "edges": )" << edges << R"(, "vertices": )" << vertices;
    out << R"(, "bodies": )" << report.bodies;
    out << R"(, "seconds": {"read": )" << report.readSeconds << R"(, "identify": )" << report.identifySeconds;
    out << R"(, "create": )" << report.createSeconds << "}}\n";
}

} // namespace kyt::mesh2facets
