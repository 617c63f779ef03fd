#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace kyt {

/// How a program that was run to its end ended, and what it wrote.
struct ChildOutcome {
    /// Its exit code; meaningless if a signal ended it.
    int exitCode = 0;
    /// The signal that ended it, or 0 if it exited.
    int signal = 0;
    /// What it wrote on its standard output and its standard error, in one stream.
    std::string output;
    std::chrono::milliseconds time{};

    bool exitedWith(int code) const { return signal == 0 && exitCode == code; }
};

/// Runs `program` with `arguments` (the first is its name) in `environment` ("NAME=value" entries), and waits for it.
/// Throws `std::system_error` if it can't be started.
ChildOutcome runChild(const std::string& program, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment);

} // namespace kyt
