// Each line of the input is a parameter of an import: "name=text", "name#number" or "name*entry of a list".

#include "fuzz/target.h"
#include "plugins/geomplugin/utilities/import/importmultifilesarguments.h"
#include "tests/support/testing.h"

#include <sstream>

namespace kyt::fuzz {
namespace {

struct WithApplication : testing::Test {
    Application host;
};

NVKAny_24_8 valueOf(char kind, const std::string& text) {
    if (kind == '#')
        return NVKAny_24_8(std::strtod(text.c_str(), nullptr));
    return kind == '*' ? NVKAny_24_8(NVKSequence<std::string>{text}) : NVKAny_24_8(text);
}

} // namespace

void tryInput(std::string_view input) {
    lasting<WithApplication>();
    NVKNamedValues parameters;
    std::istringstream text{std::string(input)};
    for (std::string line; std::getline(text, line);)
        if (const std::size_t mark = line.find_first_of("=#*"); mark != std::string::npos)
            parameters.push_back({line.substr(0, mark).c_str(), valueOf(line[mark], line.substr(mark + 1))});

    lumo::plugin::geometry::ImportMultiFilesArguments().parseFromCmdParameters(parameters);
}

} // namespace kyt::fuzz
