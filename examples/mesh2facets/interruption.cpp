#include "examples/mesh2facets/interruption.h"

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <unistd.h>

namespace kyt::msh {

namespace {

// A flag is all that a signal handler may safely touch.
std::atomic<bool> interrupted = false;
static_assert(std::atomic<bool>::is_always_lock_free);
// Signals wait only while the program holds them, so the flag alone tells otherwise.
std::atomic<int> holds = 0;

// Whether a signal ends the program at once. The handler notes the signal before it looks, and `EndedBySignals`
// sets this before it looks for a signal, so that one of them sees the other.
std::atomic<bool> endsAtOnce = false;

// Whether the run only hands over what it has done, which no signal can take back any more.
std::atomic<bool> finished = false;

void note(int /*signal*/) {
    if (finished.load())
        return;
    interrupted.store(true);
    if (endsAtOnce.load()) {
        constexpr char message[] = "mesh2facets: cancelled\n";
        // Only calls that are safe in a handler.
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
        _exit(1);
    }
}

sigset_t interruptions() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    return signals;
}

} // namespace

void noteInterruptions() {
    struct sigaction action{};
    action.sa_handler = note;
    sigemptyset(&action.sa_mask);
    // The system puts the default back as it calls the handler, so that a second signal ends a program that does not
    // stop. Calls that wait go on, for the work looks at the flag where it can stop.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

bool isInterrupted() {
    if (interrupted.load(std::memory_order_relaxed))
        return true;
    if (holds.load() == 0)
        return false;
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        if (sigismember(&pending, signal) == 1)
            return true;
    return false;
}

void stopIfInterrupted() {
    if (isInterrupted())
        throw Interrupted();
}

void finishUninterrupted() {
    // A signal that comes while they are held is seen here, and one that comes later finds the run finished.
    const HeldSignals held;
    stopIfInterrupted();
    finished.store(true);
}

EndedBySignals::EndedBySignals() {
    endsAtOnce.store(true);
    if (interrupted.load()) {
        endsAtOnce.store(false);
        throw Interrupted();
    }
}

EndedBySignals::~EndedBySignals() {
    endsAtOnce.store(false);
}

HeldSignals::HeldSignals() {
    const sigset_t signals = interruptions();
    pthread_sigmask(SIG_BLOCK, &signals, &m_formerMask);
    ++holds;
}

HeldSignals::~HeldSignals() {
    --holds;
    pthread_sigmask(SIG_SETMASK, &m_formerMask, nullptr);
}

} // namespace kyt::msh
