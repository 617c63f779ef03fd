#pragma once

#include "tests/support/childprocess.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kyt {

enum class Verdict { passed, skipped, failed };

/// A test that ran in a process of its own.
struct TestOutcome {
    /// In full: the suite, '.', the test.
    std::string name;
    ChildOutcome child;
    Verdict verdict = Verdict::failed;
};

/// How a failed test's process ended, in words; empty if it just reported its failure.
std::string howItEnded(const ChildOutcome& child);

/// The file of the XML report that a value of `--gtest_output` asks for, named as the test framework names it: "xml"
/// alone is test_detail.xml, and a folder (ending in '/') gets a file named after `program`. Nothing for an empty
/// value. Throws `std::invalid_argument` for a format other than XML.
std::optional<std::filesystem::path> reportFileFor(const std::string& output, const std::string& program);

/// Writes the outcomes to `file` as the test framework's XML report, which CI servers read, with what a test that
/// failed printed as its failure. Throws `std::runtime_error` if it can't.
void writeXmlReport(const std::filesystem::path& file, const std::vector<TestOutcome>& outcomes,
                    std::chrono::milliseconds time);

} // namespace kyt
