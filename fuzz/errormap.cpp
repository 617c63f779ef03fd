// The input is the text of an error map.

#include "fuzz/target.h"
#include "plugins/geomplugin/utilities/environment/hrlerrormap.h"

#include <gtest/gtest.h>

#include <sstream>

void kyt::fuzz::tryInput(std::string_view input) {
    std::istringstream text{std::string(input)};
    for (const auto& [code, messageId] : lumo::plugin::geometry::Utility::HRLErrorMap::parse(text)) {
        EXPECT_GT(code, 0);
        EXPECT_GT(messageId, 0);
    }
}
