#include "examples/mesh2facets/arguments.h"

#include "platform/kernel/stringutility.h"

namespace kyt::mesh2facets {

namespace {

double angleOf(const std::string& option, const std::string& text) {
    const auto degrees = stringToReal64(text);
    if (!degrees || !(*degrees >= 0 && *degrees <= 180))
        throw UsageError(option + " needs degrees from 0 to 180, not \"" + text + '"');
    return *degrees;
}

} // namespace

Arguments parseArguments(std::span<const char* const> words) {
    Arguments arguments;
    for (auto next = words.begin(); next != words.end();) {
        const std::string word = *next++;
        const auto value = [&] {
            if (next == words.end())
                throw UsageError(word + " needs a value");
            return *next++;
        };

        if (word == "--angle")
            arguments.angle = angleOf(word, value());
        else if (word == "--vertex-angle")
            arguments.vertexAngle = angleOf(word, value());
        else if (word == "--out")
            arguments.out = value();
        else if (word == "--json")
            arguments.json = true;
        else if (word.starts_with('-'))
            throw UsageError("unknown option " + word);
        else if (arguments.mesh)
            throw UsageError("more than one mesh");
        else
            arguments.mesh = word;
    }
    return arguments;
}

} // namespace kyt::mesh2facets
