#include "tests/support/isolatedtests.h"

#include "tests/support/childprocess.h"
#include "tests/support/testreport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace kyt {
namespace {

/// Set in the environment of a process that runs one test for a parent.
constexpr char oneTestMarker[] = "KYT_ONE_TEST_ALONE";
/// Set in the environment of a process that tells a parent which tests its command line selects.
constexpr char listingMarker[] = "KYT_LIST_SELECTED_TESTS";
/// The program itself, whatever name it was started by.
constexpr char thisProgram[] = "/proc/self/exe";

/// Prints failures and skips as the framework's own printer does, and nothing else: the parent prints the rest.
class FailurePrinter final : public testing::EmptyTestEventListener {
public:
    void OnTestPartResult(const testing::TestPartResult& part) override {
        if (part.type() == testing::TestPartResult::kSuccess)
            return;
        if (part.file_name() == nullptr)
            std::printf("unknown file: ");
        else if (part.line_number() < 0)
            std::printf("%s: ", part.file_name());
        else
            std::printf("%s:%d: ", part.file_name(), part.line_number());
        std::printf("%s\n%s\n", part.skipped() ? "Skipped" : "Failure", part.message());
        std::fflush(stdout);
    }
};

/// Prints the full name of each test that the framework is about to run, in its order, and ends the process before
/// any test runs. By then the framework has applied its filter and its own rule for the tests that are set aside.
class SelectedTestsPrinter final : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest& unitTest) override {
        for (int suite = 0; suite < unitTest.total_test_suite_count(); ++suite) {
            const testing::TestSuite& tests = *unitTest.GetTestSuite(suite);
            for (int test = 0; test < tests.total_test_count(); ++test)
                if (const testing::TestInfo& info = *tests.GetTestInfo(test); info.should_run())
                    std::printf("%s.%s\n", info.test_suite_name(), info.name());
        }
        std::fflush(stdout);
        std::_Exit(std::ferror(stdout) ? 1 : 0);
    }
};

/// A fatal failure ends its test even inside a helper, from which ASSERT alone only returns, so that the test doesn't
/// go on to a null pointer. The framework catches this exception without reporting the failure again.
class FatalFailureEndsTheTest final : public testing::EmptyTestEventListener {
public:
    void OnTestPartResult(const testing::TestPartResult& part) override {
        if (part.fatally_failed())
            throw testing::AssertionException(part);
    }
};

Verdict verdictOf(const ChildOutcome& child) {
    if (child.exitedWith(0))
        return Verdict::passed;
    return child.exitedWith(skippedExitCode) ? Verdict::skipped : Verdict::failed;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

/// This process's environment for a child, without what would make the child skip its test as being in another
/// shard: the parent already picked the tests of its shard.
std::vector<std::string> childEnvironment(const char* role) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable = *entry;
        if (!startsWith(variable, "GTEST_TOTAL_SHARDS=") && !startsWith(variable, "GTEST_SHARD_INDEX=") &&
            !startsWith(variable, "GTEST_SHARD_STATUS_FILE=") && !startsWith(variable, oneTestMarker) &&
            !startsWith(variable, listingMarker))
            environment.emplace_back(variable);
    }
    environment.push_back(std::string(role) + "=1");
    return environment;
}

/// The lines of `text`, but for empty ones.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

int environmentNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value == nullptr ? fallback : std::atoi(value);
}

/// The tests that the command line selects, in the framework's order, and of them those of this shard if the
/// environment divides the tests into shards.
std::vector<std::string> selectedTests(const std::vector<std::string>& arguments) {
    std::vector<std::string> listing = arguments;
    listing.emplace_back("--gtest_output=");
    const ChildOutcome listed = runChild(thisProgram, listing, childEnvironment(listingMarker));
    if (!listed.exitedWith(0))
        throw std::runtime_error("The tests could not be listed: " + howItEnded(listed) + "\n" + listed.output);
    std::vector<std::string> tests = linesOf(listed.output);

    const int shards = environmentNumber("GTEST_TOTAL_SHARDS", 1);
    const int shard = environmentNumber("GTEST_SHARD_INDEX", 0);
    if (shards > 1) {
        std::vector<std::string> ofShard;
        for (std::size_t index = 0; index < tests.size(); ++index)
            if (static_cast<int>(index % static_cast<std::size_t>(shards)) == shard)
                ofShard.push_back(std::move(tests[index]));
        tests = std::move(ofShard);
    }
    return tests;
}

/// Runs one test in a child with the command line of the parent, whose later flags override those of the parent
/// that the parent carries out itself.
TestOutcome runAlone(const std::vector<std::string>& arguments, const std::string& test) {
    std::vector<std::string> command = arguments;
    command.insert(command.end(), {"--gtest_filter=" + test, "--gtest_repeat=1", "--gtest_output=", "--gtest_shuffle=0",
                                   "--gtest_fail_fast=0", "--gtest_brief=0"});
    TestOutcome outcome{test, runChild(thisProgram, command, childEnvironment(oneTestMarker))};
    outcome.verdict = verdictOf(outcome.child);
    return outcome;
}

std::string elapsed(std::chrono::milliseconds time, std::string_view what = "") {
    return GTEST_FLAG_GET(print_time) ? " (" + std::to_string(time.count()) + " ms" + std::string(what) + ")" : "";
}

std::string countOf(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " test" : " tests");
}

/// How a failed test's process ended, if it did more than report its failure, to follow the test's name.
std::string endNote(const TestOutcome& test) {
    const std::string ended = test.verdict == Verdict::failed ? howItEnded(test.child) : "";
    return ended.empty() ? "" : ", " + ended;
}

void printOutcome(const TestOutcome& test) {
    const bool brief = GTEST_FLAG_GET(brief);
    if (test.verdict == Verdict::passed) {
        if (!brief)
            std::printf("[       OK ] %s%s\n", test.name.c_str(), elapsed(test.child.time).c_str());
        return;
    }
    std::fputs(test.child.output.c_str(), stdout);
    if (!test.child.output.empty() && test.child.output.back() != '\n')
        std::fputc('\n', stdout);
    if (test.verdict == Verdict::skipped)
        std::printf("[  SKIPPED ] %s%s\n", test.name.c_str(), elapsed(test.child.time).c_str());
    else
        std::printf("[  FAILED  ] %s%s%s\n", test.name.c_str(), endNote(test).c_str(),
                    elapsed(test.child.time).c_str());
}

void printThoseThat(Verdict verdict, const char* label, const std::vector<TestOutcome>& outcomes) {
    const auto count = static_cast<std::size_t>(
        std::ranges::count_if(outcomes, [&](const TestOutcome& test) { return test.verdict == verdict; }));
    if (count == 0)
        return;
    std::printf("[%s] %s, listed below:\n", label, countOf(count).c_str());
    for (const TestOutcome& test : outcomes)
        if (test.verdict == verdict)
            std::printf("[%s] %s%s\n", label, test.name.c_str(), endNote(test).c_str());
}

/// Answers the number of tests that failed.
std::size_t printSummary(const std::vector<TestOutcome>& outcomes, std::chrono::milliseconds time) {
    const auto passed = static_cast<std::size_t>(std::ranges::count(outcomes, Verdict::passed, &TestOutcome::verdict));
    const auto failed = static_cast<std::size_t>(std::ranges::count(outcomes, Verdict::failed, &TestOutcome::verdict));
    std::printf("[==========] %s ran, each in a process of its own.%s\n", countOf(outcomes.size()).c_str(),
                elapsed(time, " total").c_str());
    std::printf("[  PASSED  ] %s.\n", countOf(passed).c_str());
    printThoseThat(Verdict::skipped, "  SKIPPED ", outcomes);
    printThoseThat(Verdict::failed, "  FAILED  ", outcomes);
    if (failed != 0)
        std::printf("\n%2zu FAILED %s\n", failed, failed == 1 ? "TEST" : "TESTS");
    return failed;
}

/// Runs the tests once, writes the report if one was asked for, and answers whether all of them passed.
bool runOnce(const std::vector<std::string>& arguments, const std::vector<std::string>& tests,
             const std::optional<std::filesystem::path>& reportFile) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<TestOutcome> outcomes;
    if (!GTEST_FLAG_GET(brief))
        std::printf("[==========] Running %s, each in a process of its own.\n", countOf(tests.size()).c_str());
    for (const std::string& test : tests) {
        if (!GTEST_FLAG_GET(brief))
            std::printf("[ RUN      ] %s\n", test.c_str());
        std::fflush(stdout);
        outcomes.push_back(runAlone(arguments, test));
        printOutcome(outcomes.back());
        if (GTEST_FLAG_GET(fail_fast) && outcomes.back().verdict == Verdict::failed)
            break;
    }
    const auto time = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    if (reportFile)
        writeXmlReport(*reportFile, outcomes, time);
    return printSummary(outcomes, time) == 0;
}

/// Whether the framework has shown its help: it does so for "--help" and the like, and for a flag of its own that it
/// doesn't know.
bool showsHelp(const char* argument) {
    std::string_view text = argument;
    if (text == "--help" || text == "-h" || text == "-?" || text == "/?")
        return true;
    if (startsWith(text, "--"))
        text.remove_prefix(2);
    else if (startsWith(text, "-") || startsWith(text, "/"))
        text.remove_prefix(1);
    else
        return false;
    return (startsWith(text, "gtest_") || startsWith(text, "gtest-")) && !startsWith(text, "gtest_internal_");
}

} // namespace

bool isOneTestOfAnIsolatedRun() {
    return std::getenv(oneTestMarker) != nullptr;
}

bool listsTestsForAParent() {
    return std::getenv(listingMarker) != nullptr;
}

void listSelectedTestsInsteadOfRunningThem() {
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new SelectedTestsPrinter);
}

void printOnlyFailures() {
    // Into a pipe, standard output would otherwise keep what a test printed before it crashed.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);
}

int exitCodeForTheParent(int frameworkAnswer) {
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    if (run.test_to_run_count() != 1) {
        std::printf("%d tests ran where one was asked for\n", run.test_to_run_count());
        return 1;
    }
    if (frameworkAnswer != 0)
        return 1;
    return run.skipped_test_count() == 1 ? skippedExitCode : 0;
}

void endTestsAtTheirFirstFatalFailure() {
    testing::UnitTest::GetInstance()->listeners().Append(new FatalFailureEndsTheTest);
}

bool runsInThisProcess(std::span<char* const> unparsed) {
    if (GTEST_FLAG_GET(list_tests) || std::ranges::any_of(unparsed, showsHelp))
        return true;
    const std::string filter = GTEST_FLAG_GET(filter);
    return GTEST_FLAG_GET(repeat) == 1 && !filter.empty() && filter.find_first_of("*?:-") == std::string::npos;
}

int runEachTestInAProcessOfItsOwn(const std::vector<std::string>& arguments) {
    try {
        const std::optional<std::filesystem::path> reportFile = reportFileFor(GTEST_FLAG_GET(output), arguments[0]);
        const std::vector<std::string> tests = selectedTests(arguments);
        const int repeat = GTEST_FLAG_GET(repeat);
        bool allPassed = true;
        for (int iteration = 1; repeat < 0 || iteration <= repeat; ++iteration) {
            if (repeat != 1)
                std::printf("\nRepeating all tests (iteration %d) . . .\n\n", iteration);
            allPassed = runOnce(arguments, tests, reportFile) && allPassed;
            if (!allPassed && GTEST_FLAG_GET(fail_fast))
                break;
        }
        std::fflush(stdout);
        return allPassed ? 0 : 1;
    } catch (const std::exception& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

} // namespace kyt
