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

class Diagnostics : public testing::Test {
protected:
    void set(const char16_t* setting, const std::string& value) {
        host.get<host::ConfigurationManager>().nonDeliverable().set(setting, value);
    }

    /// Runs `work` in a process that then exits.
    static void inOwnProcess(void (*work)()) { EXPECT_EXIT((work(), std::exit(0)), testing::ExitedWithCode(0), ""); }

    TemporaryFolder folder;
    Application host;
};

TEST_F(Diagnostics, TraceLinesOfAnyLengthGoToTheFileOnceItCanBeOpened) {
    set(Setting::tracePath, folder.path() / "later/trace.txt");
    const std::string longText(10000, 'x');

    testing::internal::CaptureStdout();
    EXPECT_TRUE(GeomTraceTool::GEOMTraceEnv("step %d", 5));
    folder.write("later/trace.txt", "old\n");
    EXPECT_TRUE(GeomTraceTool::GEOMTraceEnv("%s", longText.c_str()));
    EXPECT_TRUE(GeomTraceTool::GEOMTraceEnv(nullptr));

    EXPECT_EQ(testing::internal::GetCapturedStdout(), "step 5\n" + longText + "\n\n");
    EXPECT_EQ(folder.read("later/trace.txt"), "old\n" + longText + "\n\n");
}

TEST_F(Diagnostics, NothingIsTracedOrTimedUnlessAskedForAtFirstUse) {
    EXPECT_FALSE(GeomTraceTool::IsEnableGEOMTraceByEnv());
    set(Setting::tracePath, folder.path() / "trace.txt");
    EXPECT_FALSE(GeomTraceTool::GEOMTraceEnv("lost"));

    set(Setting::performanceLogPath, folder.path() / "report.log");
    inOwnProcess([] { const PerformanceScope scope; });
    EXPECT_TRUE(is_empty(folder.path()));
}

TEST_F(Diagnostics, EachProcessAppendsItsPerformanceReport) {
    set(Setting::testPerformance, "0");
    set(Setting::performanceLogPath, folder.write("report.log", "earlier\n"));

    inOwnProcess([] {
        const PerformanceScope plugin;
        const PerformanceScope nested;
        const PerformanceScope unnamed(nullptr);
        for (int run = 0; run < 2; ++run) {
            const PerformanceScope outer("slow");
            const PerformanceScope inner("slow");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    const auto line = [](int count, const std::string& name) {
        const std::string seconds = "[ 0-9]{13}\\.[0-9]{6}";
        return "\\[Time\\]" + seconds + " \\[Counter\\]    " + std::to_string(count) + " \\[AverageTime\\]" + seconds +
               " \\[Function\\] " + name + "\n";
    };
    const std::string header = "[0-9]{4}-[1-9][0-9]?-[1-9][0-9]?  [0-9]+::[0-9]+::[0-9]+\n";
    EXPECT_THAT(folder.read("report.log"), testing::MatchesRegex("earlier\n" + header + line(1, "Plug-in") +
                                                                 line(2, "slow") + line(1, "Plug-in")));
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
