#pragma once

#include <chrono>
#include <cstddef>
#include <initializer_list>

namespace kyt::bench {

/// What one run of a case found.
struct Measurement {
    /// The size that the input really had, in the unit of the case.
    std::size_t size = 0;
    double seconds = 0;

    /// The part of `seconds` that identified, or for an edit the identification that came before it.
    double identifySeconds = 0;
};

/// Is run at a hundredth, a tenth and the whole of its largest size, and the growth is fitted.
///
/// Each run has a process of its own, as a process has only one application in its life. So it also pays for fresh
/// memory as a user's first identification does, and its peak of memory is its own.
struct Case {
    const char* name;

    /// Makes an input of about `size`, measures the work on it, and throws if the result is wrong.
    Measurement (*run)(int size);
    int largestSize;
};

/// Adds cases to the program.
struct Cases {
    Cases(std::initializer_list<Case> cases);
};

template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace kyt::bench
