/*
 * Ties an operation's progress to the terminal and to the signals: an observer draws the bar at
 * each step and cancels the operation after an interruption, until the destructor takes it away.
 */
#include "examples/mesh2facets/progressbar.h"

#include "examples/mesh2facets/interruption.h"
#include "platform/os/os.h"

#include <iostream>

namespace kyt::mesh2facets {

namespace {

constexpr int barWidth = 40;
constexpr char clearLine[] = "\r\x1b[K";

void draw(double position) {
    // The clamp keeps both lengths from going negative; 0.5 gives 20 filled places and 20 dots.
    const int filled = std::clamp(static_cast<int>(position * barWidth), 0, barWidth);
    std::cerr << clearLine + ('[' + std::string(filled, '#')) + std::string(barWidth - filled, '.') + "] " +
                     std::to_string(static_cast<int>(position * 100)) + "%  Ctrl-C cancels";
}

} // namespace

ProgressBar::ProgressBar(host::OperationProgress& progress)
    : m_progress(progress), m_isShown(os::isErrorStreamATerminal()) {
    progress.observe([&progress, shown = m_isShown](double position) {
        if (shown)
            draw(position);
        if (msh::isInterrupted())
            progress.cancel();
    });
}

ProgressBar::~ProgressBar() {
    // Goes first, so that no later step draws the bar again.
    m_progress.observe(nullptr);
    if (m_isShown)
        std::cerr << clearLine;
}

} // namespace kyt::mesh2facets
