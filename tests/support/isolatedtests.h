#pragma once

#include <span>
#include <string>
#include <vector>

// Much of the library's state lives once in a process and has no reset, so a test program runs each test that it is
// asked for in a process of its own and answers what CTest would. These are the parts of its `main`, which runs after
// the test framework has taken its flags from the command line.

namespace kyt {

/// Whether this process is one that a test program started to run a single test of its own.
bool isOneTestOfAnIsolatedRun();

/// Whether this process is one that a test program started to learn which tests its command line selects.
bool listsTestsForAParent();

/// Makes this process, which lists tests for a parent, print the full name of each test that the framework would run,
/// a line each, and end before the first of them runs.
void listSelectedTestsInsteadOfRunningThem();

/// Makes this process, one test of an isolated run, print only what its test printed and its failures: the parent
/// prints the rest.
void printOnlyFailures();

/// What this process, one test of an isolated run, answers the parent, given what the test framework answered: 0 if
/// the test passed, `skippedExitCode` if it was skipped, and 1 otherwise (it failed, or none or more than one ran).
int exitCodeForTheParent(int frameworkAnswer);

/// Whether the test framework can do all that the command line asks within this process, as it always did: it lists
/// the tests, shows its help, or runs one test named in full (as CTest asks), once. `unparsed` is what the framework
/// left of the command line.
bool runsInThisProcess(std::span<char* const> unparsed);

/// Runs each test that the command line selects in a process of its own, one after the other, prints their outcomes
/// as the test framework would, writes the XML report that `--gtest_output` asks for, and answers 0 if all passed (or
/// were skipped). `arguments` is the whole command line, as given. The framework's flags that concern one test go on
/// to each process; the order of the tests is the framework's, for no process sees another test to be shuffled with.
int runEachTestInAProcessOfItsOwn(const std::vector<std::string>& arguments);

/// Ends a test at its first fatal failure wherever that happens, also in a helper that the test goes on from. Call
/// after every other listener has been added, for the framework tells them of a failure before this one.
void endTestsAtTheirFirstFatalFailure();

inline constexpr int skippedExitCode = 77;

} // namespace kyt
