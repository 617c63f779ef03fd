/*
 * Tests the trace output and the performance report against real files in a temporary folder.
 * Trace tests call the tool directly and compare standard output with the file. Report tests set
 * the configuration, start the plug-in and then do the timed work in a child process, because the
 * report is written when a process exits. The parent reads the file after the child has ended.
 */
#include "application/geomplugin.h"
#include "host/kernel/configuration.h"
#include "plugins/geomplugin/utilities/environment/geompluginenv.h"
#include "plugins/geomplugin/utilities/environment/geomtracetool.h"
#include "plugins/geomplugin/utilities/environment/performancescope.h"
#include "tests/support/temporaryfolder.h"
#include "tests/support/testing.h"

#include <chrono>
#include <thread>

namespace kyt::lumo::plugin::geometry {
namespace {

/// Runs `work` in a process that then exits.
void inOwnProcess(void (*work)()) {
    // The scopes inside `work` are closed before `std::exit`, which would not destroy local
    // objects itself but does run the exit handlers and static destructors. As `work` is a plain
    // function pointer, the lambdas passed here can't capture anything.
    EXPECT_EXIT((work(), std::exit(0)), testing::ExitedWithCode(0), "");
}

void set(const host::MemoryHost& host, const char16_t* setting, const std::string& value) {
    host.get<host::ConfigurationManager>().nonDeliverable().set(setting, value);
}

class Diagnostics : public testing::Test {
protected:
    // The qualification is needed because this member hides the free function of the same name.
    void set(const char16_t* setting, const std::string& value) { geometry::set(host, setting, value); }

    // Declared before the host and so destroyed after it: the folder still exists while the host
    // shuts down.
    TemporaryFolder folder;
    Application host;
};

/// The plug-in starts in a host whose settings come first, as a deployment's do.
class PerformanceReport : public testing::Test {
protected:
    void startWith(const std::string& testPerformance) {
        set(host, Setting::testPerformance, testPerformance);
        // The settings must be in place before this call, since later changes have no effect on
        // the report.
        GeomPlugin::start(host.services());
        started = true;
    }

    ~PerformanceReport() override {
        // Stops the plug-in while `host` still exists, and only if the test got as far as starting
        // it.
        if (started)
            GeomPlugin::stop();
    }

    // Month and day have no leading zero: 3-7 matches, 03-07 doesn't.
    static std::string header() { return "[0-9]{4}-[1-9][0-9]?-[1-9][0-9]?  [0-9]+::[0-9]+::[0-9]+\n"; }

    TemporaryFolder folder;
    host::MemoryHost host;
    bool started = false;
};

TEST_F(Diagnostics, TraceLinesOfAnyLengthGoToTheFileOnceItCanBeOpened) {
    set(Setting::tracePath, folder.path() / "later/trace.txt");
    const std::string longText(10000, 'x');

    testing::internal::CaptureStdout();
    // The folder `later` doesn't exist yet, so this line reaches standard output but not the file.
    // It isn't written later either, which is why the file goes from `old` straight to the long
    // text.
    EXPECT_TRUE(GeomTraceTool::GEOMTraceEnv("step %d", 5));
    folder.write("later/trace.txt", "old\n");
    EXPECT_TRUE(GeomTraceTool::GEOMTraceEnv("%s", longText.c_str()));
    // A null format traces an empty line, the second line break at the end of both expected texts.
    EXPECT_TRUE(GeomTraceTool::GEOMTraceEnv(nullptr));

    EXPECT_EQ(testing::internal::GetCapturedStdout(), "step 5\n" + longText + "\n\n");
    EXPECT_EQ(folder.read("later/trace.txt"), "old\n" + longText + "\n\n");
}

TEST_F(Diagnostics, NothingIsTracedOrTimedUnlessAskedFor) {
    // Asked before the path is set. Setting it afterwards doesn't turn tracing on, whereas in the
    // test above it was set before the first trace.
    EXPECT_FALSE(GeomTraceTool::IsEnableGEOMTraceByEnv());
    set(Setting::tracePath, folder.path() / "trace.txt");
    EXPECT_FALSE(GeomTraceTool::GEOMTraceEnv("lost"));

    set(Setting::performanceLogPath, folder.path() / "report.log");
    // A log path alone starts no report; `testPerformance` is not set here.
    inOwnProcess([] { const PerformanceScope scope; });
    EXPECT_TRUE(is_empty(folder.path()));
}

TEST_F(PerformanceReport, IsAppendedByEachProcess) {
    set(host, Setting::performanceLogPath, folder.write("report.log", "earlier\n"));
    // The value 0 switches the report on just as `on` does in the next test.
    startWith("0");

    inOwnProcess([] {
        const PerformanceScope plugin;
        const PerformanceScope nested;
        const PerformanceScope unnamed(nullptr);
        for (int run = 0; run < 2; ++run) {
            const PerformanceScope outer("slow");
            // Nested in a scope of the same name, this one adds nothing to the count: `slow` is
            // entered four times in two runs, and the report says 2.
            const PerformanceScope inner("slow");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    const auto line = [](int count, const std::string& name) {
        // Only the form of the times is checked. 0.004 seconds fits as twelve blanks, a 0, the
        // point and 004000.
        const std::string seconds = "[ 0-9]{13}\\.[0-9]{6}";
        return "\\[Time\\]" + seconds + " \\[Counter\\]    " + std::to_string(count) + " \\[AverageTime\\]" + seconds +
               " \\[Function\\] " + name + "\n";
    };
    EXPECT_THAT(folder.read("report.log"), testing::MatchesRegex("earlier\n" + header() + line(1, "Plug-in") +
                                                                 line(2, "slow") + line(1, "Plug-in")));
}

TEST_F(PerformanceReport, IsWrittenWhereNothingWasTimedAndFollowsOnlyTheSettingsOfTheStart) {
    set(host, Setting::performanceLogPath, folder.path() / "report.log");
    startWith("on");
    set(host, Setting::testPerformance, "");
    set(host, Setting::performanceLogPath, folder.path() / "later.log");

    // The child times nothing, so the report consists of the header alone.
    inOwnProcess([] {});
    EXPECT_THAT(folder.read("report.log"), testing::MatchesRegex(header()));
    EXPECT_FALSE(exists(folder.path() / "later.log"));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
