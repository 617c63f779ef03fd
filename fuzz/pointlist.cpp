// The input is a list of points as a recorded command carries it.

#include "fuzz/target.h"
#include "plugins/geomplugin/utilities/history/mrparamhelper.h"

#include <gtest/gtest.h>

void kyt::fuzz::tryInput(std::string_view input) {
    if (input.empty())
        return;
    lumo::hrl::HRLPointList points;
    const int end = lumo::plugin::geometry::MRParamHelper::FormatStringToPointList(std::string(input), 0, points);
    EXPECT_GE(end, -1);
    EXPECT_LE(end, std::ssize(input));
    EXPECT_LE(points.size(), input.size());
}
