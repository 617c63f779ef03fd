#include "examples/mesh2facets/progressbar.h"

#include "platform/os/os.h"

#include <csignal>
#include <iostream>

namespace kyt::mesh2facets {

namespace {

constexpr int barWidth = 40;
constexpr char clearLine[] = "\r\x1b[K";

volatile std::sig_atomic_t interrupted = 0;

void noteInterrupt(int) {
    interrupted = 1;
    std::signal(SIGINT, SIG_DFL);
}

void draw(double position) {
    const int filled = std::clamp(static_cast<int>(position * barWidth), 0, barWidth);
    std::cerr << clearLine + ('[' + std::string(filled, '#')) + std::string(barWidth - filled, '.') + "] " +
                     std::to_string(static_cast<int>(position * 100)) + "%  Ctrl-C cancels";
}

} // namespace

ProgressBar::ProgressBar(host::OperationProgress& progress)
    : m_progress(progress), m_isShown(os::isErrorStreamATerminal()) {
    if (!m_isShown)
        return;
    interrupted = 0;
    m_formerHandler = std::signal(SIGINT, noteInterrupt);
    progress.observe([&progress](double position) {
        draw(position);
        if (interrupted)
            progress.cancel();
    });
}

ProgressBar::~ProgressBar() {
    if (!m_isShown)
        return;
    m_progress.observe(nullptr);
    std::signal(SIGINT, m_formerHandler);
    std::cerr << clearLine;
}

} // namespace kyt::mesh2facets
