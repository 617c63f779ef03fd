/*
 * Turns the outcomes of tests that ran in processes of their own into an XML report, and works out
 * where it goes. reportFileFor reads the option's value and gives the path; writeXmlReport groups
 * the outcomes by suite, writes the totals and hands each test to writeTestCase. That takes its
 * words from howItEnded and the test's output, and passes them through attribute or characterData,
 * since raw output could break the XML.
 */
#include "tests/support/testreport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace kyt {
namespace {

/// A text as an attribute value: XML has no escape for most control characters, so they go.
std::string attribute(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        // A parser turns raw line breaks and tabs in an attribute into spaces; as character
        // references they survive.
        case '\n':
            escaped += "&#x0A;";
            break;
        case '\r':
            escaped += "&#x0D;";
            break;
        case '\t':
            escaped += "&#x09;";
            break;
        default:
            // Where char is signed, the bytes of UTF-8 beyond ASCII are negative; without the cast
            // they would be dropped as control characters.
            if (static_cast<unsigned char>(character) >= 0x20)
                escaped += character;
        }
    }
    return escaped;
}

/// A text as character data, which may hold anything but the sequence that ends it and control characters.
std::string characterData(std::string_view text) {
    std::string data = "<![CDATA[";
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto character = static_cast<unsigned char>(text[index]);
        // The end mark is split over two sections: the first keeps its two brackets, the next
        // starts with its '>'. Adding 2 here and 1 in the loop skips all three characters.
        if (text.substr(index, 3) == "]]>") {
            data += "]]]]><![CDATA[>";
            index += 2;
        } else if (character >= 0x20 || character == '\n' || character == '\r' || character == '\t') {
            data += text[index];
        }
    }
    return data + "]]>";
}

std::string seconds(std::chrono::milliseconds time) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(time.count()) / 1000);
    return text;
}

/// The message of a failure or a skip: how the process ended, or else the first line that the test printed.
std::string messageOf(const TestOutcome& test, const std::string& ended) {
    return ended.empty() ? test.child.output.substr(0, test.child.output.find('\n')) : ended;
}

void writeTestCase(std::ostream& stream, const std::string& suite, const TestOutcome& test) {
    // Skips the suite and its dot: for Matrix.Composes the suite has 6 characters, so the test's
    // own name starts at index 7.
    stream << "    <testcase name=\"" << attribute(test.name.substr(suite.size() + 1)) << "\" status=\"run\" result=\""
           << (test.verdict == Verdict::skipped ? "skipped" : "completed") << "\" time=\"" << seconds(test.child.time)
           << "\" classname=\"" << attribute(suite) << '"';
    if (test.verdict == Verdict::passed) {
        stream << " />\n";
        return;
    }
    const bool failed = test.verdict == Verdict::failed;
    // Empty for a skip, and for a failure with exit code 1, so that messageOf falls back to the
    // first line of the output.
    const std::string ended = failed ? howItEnded(test.child) : "";
    const char* element = failed ? "failure" : "skipped";
    stream << ">\n      <" << element << " message=\"" << attribute(messageOf(test, ended)) << "\" type=\"\">"
           << characterData(test.child.output + ended) << "</" << element << ">\n    </testcase>\n";
}

} // namespace

std::string howItEnded(const ChildOutcome& child) {
    if (child.signal != 0)
        return "killed by signal " + std::to_string(child.signal) + " (" + strsignal(child.signal) + ")";
    if (child.exitCode != 1)
        return "exited with code " + std::to_string(child.exitCode);
    return {};
}

std::optional<std::filesystem::path> reportFileFor(const std::string& output, const std::string& program) {
    if (output.empty())
        return std::nullopt;
    // For "xml:out/" the colon is at 3, which gives the format xml and the path out/. Only the
    // first colon splits, so the path may hold more of them.
    const std::size_t colon = output.find(':');
    const std::string format = output.substr(0, colon);
    if (format != "xml")
        throw std::invalid_argument("A test program that runs each test in a process of its own reports only as "
                                    "XML, not as \"" +
                                    format + "\"");
    std::string path = colon == std::string::npos ? "" : output.substr(colon + 1);
    if (path.empty())
        return "test_detail.xml";
    // With out/ and the program bin/geometry the report is out/geometry.xml.
    if (path.back() == '/')
        return std::filesystem::path(path) / (std::filesystem::path(program).filename().string() + ".xml");
    return path;
}

void writeXmlReport(const std::filesystem::path& file, const std::vector<TestOutcome>& outcomes,
                    std::chrono::milliseconds time) {
    // In the order of the run, which keeps the tests of a suite together.
    std::vector<std::pair<std::string, std::vector<const TestOutcome*>>> suites;
    for (const TestOutcome& test : outcomes) {
        const std::string suite = test.name.substr(0, test.name.find('.'));
        // Only the latest group is compared: A.x, A.y, B.z gives two groups, but A.x, B.z, A.y
        // would give three, with A twice.
        if (suites.empty() || suites.back().first != suite)
            suites.emplace_back(suite, std::vector<const TestOutcome*>());
        suites.back().second.push_back(&test);
    }
    const auto countOf = [](const std::vector<const TestOutcome*>& tests, Verdict verdict) {
        return std::ranges::count(tests, verdict, [](const TestOutcome* test) { return test->verdict; });
    };

    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file);
    stream << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites tests=\"" << outcomes.size() << "\" failures=\""
           << std::ranges::count(outcomes, Verdict::failed, &TestOutcome::verdict)
           << "\" disabled=\"0\" errors=\"0\" time=\"" << seconds(time) << "\" name=\"AllTests\">\n";
    for (const auto& [suite, tests] : suites) {
        // A suite's time is the sum of its tests' times, while the total above is the caller's own
        // figure, so the two need not agree.
        std::chrono::milliseconds suiteTime{};
        for (const TestOutcome* test : tests)
            suiteTime += test->child.time;
        stream << "  <testsuite name=\"" << attribute(suite) << "\" tests=\"" << tests.size() << "\" failures=\""
               << countOf(tests, Verdict::failed) << "\" disabled=\"0\" skipped=\"" << countOf(tests, Verdict::skipped)
               << "\" errors=\"0\" time=\"" << seconds(suiteTime) << "\">\n";
        for (const TestOutcome* test : tests)
            writeTestCase(stream, suite, *test);
        stream << "  </testsuite>\n";
    }
    stream << "</testsuites>\n";
    // A failed open or write leaves the stream in a failed state, and flush sends out what is
    // still buffered, so this one check covers them all.
    if (!stream.flush())
        throw std::runtime_error("The report could not be written to " + file.string());
}

} // namespace kyt
