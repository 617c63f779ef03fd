#pragma once

#include "platform/kernel/result.h"

#include <functional>
#include <map>
#include <vector>

namespace kyt::host {

/// The one means by which a call into the host is watched, or made to fail or to throw.
///
/// A call goes by the name of its operation. Every operation that reports a result begins with
///
///     if (const auto fault = injectedFault(__func__))
///         return *fault;
///
/// and one that reports none calls `injectedFault` just the same if it may throw or is worth watching.
class Faults {
public:
    /// Decides about one call: a result to answer in place of the work, or nothing to let it go on. May throw.
    using Interceptor = std::function<std::optional<NVKResult_24_8>()>;

    /// There is one for the process, as the library may keep host objects longer than the host.
    static Faults& instance();

    void fail(std::string_view call, const NVKResult_24_8& result = genericFailure());

    /// The call throws an `NVKUserException_24` that names it.
    void raise(std::string_view call);
    void intercept(std::string_view call, Interceptor interceptor);

    /// Lets all calls work again, and ends the recording.
    void clear();

    /// Starts a new list of the calls that are made.
    void record();
    const std::vector<std::string>& recordedCalls() const { return m_recorded; }
    std::size_t countOf(std::string_view call) const;

private:
    friend std::optional<NVKResult_24_8> injectedFault(const char* call);

    std::optional<NVKResult_24_8> enter(std::string_view call);

    static inline bool s_inUse = false;

    std::map<std::string, Interceptor, std::less<>> m_interceptors;
    std::vector<std::string> m_recorded;
    bool m_recording = false;
};

inline std::optional<NVKResult_24_8> injectedFault(const char* call) {
    return Faults::s_inUse ? Faults::instance().enter(call) : std::nullopt;
}

} // namespace kyt::host
