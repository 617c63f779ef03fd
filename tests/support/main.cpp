#include "tests/support/isolatedtests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (kyt::isOneTestOfAnIsolatedRun())
        return kyt::runOneTestOfAnIsolatedRun();
    if (kyt::runsInThisProcess({argv + 1, argv + argc}))
        return RUN_ALL_TESTS();
    return kyt::runEachTestInAProcessOfItsOwn(arguments);
}
