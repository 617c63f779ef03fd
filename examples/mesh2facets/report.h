#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace kyt::mesh2facets {

/// Lines for the summary: a label, and what there is to say.
using Remarks = std::vector<std::pair<std::string, std::string>>;

struct TopologyCounts {
    std::size_t regions = 0;
    std::size_t faces = 0;
    std::size_t edges = 0;
    std::size_t vertices = 0;
};

/// What a run found, and how many seconds its steps took.
struct Report {
    std::string source;
    int dimension = 0;
    std::size_t elements = 0;
    TopologyCounts identified;
    /// After any edit.
    TopologyCounts created;
    std::size_t bodies = 0;
    double readSeconds = 0;
    double identifySeconds = 0;
    double createSeconds = 0;
    Remarks remarks;
};

/// "1 face", "2 faces".
std::string counted(std::size_t count, const std::string& one, const std::string& several);

void printSummary(std::ostream& out, const Report& report);
void printJson(std::ostream& out, const Report& report);

} // namespace kyt::mesh2facets
