#include "plugins/geomplugin/utilities/environment/performancescope.h"

#include "platform/os/os.h"
#include "plugins/geomplugin/utilities/environment/geompluginenv.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace geometry = kyt::lumo::plugin::geometry;

constexpr char wholePluginName[] = "Plug-in";

struct Timing {
    int count = 0;
    std::optional<Clock::time_point> start;
    Clock::duration total{};

    void stop() {
        if (!start)
            return;
        ++count;
        total += Clock::now() - *start;
        start.reset();
    }

    double seconds() const { return std::chrono::duration<double>(total).count(); }
};

/// Adds up the scopes of the process, and appends its report to a file as the process ends.
class PerformanceCounter {
public:
    /// The one of the process, which lives from the first call until the process ends.
    static PerformanceCounter& instance() {
        static PerformanceCounter counter;
        return counter;
    }

    void start() {
        if (m_started)
            return;
        m_started = true;
        geometry::GeomPluginEnv& settings = *geometry::GeomPluginEnv::instance();
        m_on = settings.isEnvExist(geometry::Setting::testPerformance);
        m_reportPath = settings.getEnvValue(geometry::Setting::performanceLogPath, false);
        if (m_reportPath.empty())
            m_reportPath = "Debug_PerformanceLog.log";
    }

    bool isOn() const { return m_on; }

    ~PerformanceCounter() {
        if (m_on)
            writeReport();
    }

    Timing& timing(const std::string& name) { return m_timings[name]; }

    void enterPlugin() {
        if (++m_depth == 1)
            m_wholePlugin.start = Clock::now();
    }

    void leavePlugin() {
        if (--m_depth == 0)
            m_wholePlugin.stop();
    }

private:
    static void writeLine(std::ostream& report, std::string_view name, const Timing& timing) {
        char numbers[256];
        std::snprintf(numbers, sizeof numbers, "[Time]%20.6f [Counter]%5d [AverageTime]%20.6f [Function]",
                      timing.seconds(), timing.count, timing.seconds() / timing.count);
        report << numbers << ' ' << name << '\n';
    }

    void writeReport() const {
        std::ofstream report(m_reportPath, std::ios::app);
        report.imbue(std::locale::classic());
        const kyt::os::LocalTime now = kyt::os::localTime();
        report << now.year << '-' << now.month << '-' << now.day << "  " << now.hour << "::" << now.minute
               << "::" << now.second << '\n';

        constexpr double shortestListed = 0.001;
        std::vector<std::pair<std::string_view, Timing>> longestFirst(m_timings.begin(), m_timings.end());
        std::ranges::stable_sort(longestFirst, std::greater(), [](const auto& entry) { return entry.second.total; });
        for (const auto& [name, timing] : longestFirst)
            if (timing.seconds() >= shortestListed)
                writeLine(report, name, timing);
        if (m_wholePlugin.count != 0)
            writeLine(report, wholePluginName, m_wholePlugin);
    }

    bool m_started = false;
    bool m_on = false;
    std::string m_reportPath;
    std::map<std::string, Timing> m_timings;
    Timing& m_wholePlugin = m_timings[wholePluginName];
    int m_depth = 0;
};

/// Null while performance testing is off.
PerformanceCounter* runningCounter() {
    PerformanceCounter& counter = PerformanceCounter::instance();
    return counter.isOn() ? &counter : nullptr;
}

} // namespace

void startPerformanceCounter() {
    PerformanceCounter::instance().start();
}

PerformanceScope::PerformanceScope() : m_wholePlugin(true) {
    if (PerformanceCounter* counter = runningCounter())
        counter->enterPlugin();
}

PerformanceScope::PerformanceScope(const char* name) {
    PerformanceCounter* counter = runningCounter();
    if (!counter || !name || *name == '\0')
        return;
    m_name = name;
    counter->timing(m_name).start = Clock::now();
}

PerformanceScope::~PerformanceScope() {
    PerformanceCounter* counter = runningCounter();
    if (!counter)
        return;
    if (m_wholePlugin)
        counter->leavePlugin();
    else if (!m_name.empty())
        counter->timing(m_name).stop();
}
