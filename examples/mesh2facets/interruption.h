#pragma once

#include <csignal>
#include <stdexcept>

namespace kyt::msh {

/// The work was given up because the user or the system asked the program to end.
class Interrupted : public std::runtime_error {
public:
    Interrupted() : std::runtime_error("cancelled") {}
};

/// From now on SIGINT, SIGTERM and SIGHUP only note that they came, so that the work stops where it stands and the
/// program ends as cancelled, leaving no file half written. A second signal of a kind ends the program at once, but
/// not while `HeldSignals` lives.
void noteInterruptions();

/// Whether one of those signals came, or waits while `HeldSignals` lives. Without `noteInterruptions`, a signal that
/// is not held ends the program before anybody asks.
bool isInterrupted();

/// Raises `Interrupted` if a signal came.
void stopIfInterrupted();

/// The run has done its work and only hands it over now, so a signal that comes later no longer cancels it: a file
/// that it has put in place stays, and the run ends as done. Raises `Interrupted` if a signal came before.
void finishUninterrupted();

/// While it lives, the work at hand has no point at which it could stop, so a signal ends the program at once as
/// cancelled. Only for work that leaves nothing behind; raises `Interrupted` if a signal came before.
class EndedBySignals {
public:
    EndedBySignals();
    EndedBySignals(const EndedBySignals&) = delete;
    EndedBySignals& operator=(const EndedBySignals&) = delete;
    ~EndedBySignals();
};

/// While it lives, the signals that `noteInterruptions` names wait, so that no signal ends the program between the
/// creation of a file and its removal. `isInterrupted` sees them; they act once it ends.
class HeldSignals {
public:
    HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
    ~HeldSignals();

private:
    sigset_t m_formerMask;
};

} // namespace kyt::msh
