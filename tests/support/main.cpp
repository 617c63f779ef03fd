/*
 * Picks how this process serves the command line: it lists tests for a parent, runs one test for a
 * parent, runs the request itself, or starts a process for each test.
 */
#include "tests/support/isolatedtests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Copied first, because `InitGoogleMock` removes the flags it recognises from `argv`, and the
    // child processes need them.
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (kyt::listsTestsForAParent()) {
        kyt::listSelectedTestsInsteadOfRunningThem();
        return RUN_ALL_TESTS();
    }
    const bool forAParent = kyt::isOneTestOfAnIsolatedRun();
    if (!forAParent && !kyt::runsInThisProcess({argv + 1, argv + argc}))
        return kyt::runEachTestInAProcessOfItsOwn(arguments);

    if (forAParent)
        kyt::printOnlyFailures();
    kyt::endTestsAtTheirFirstFatalFailure();
    const int answer = RUN_ALL_TESTS();
    return forAParent ? kyt::exitCodeForTheParent(answer) : answer;
}
