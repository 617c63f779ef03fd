#include "host/kernel/faults.h"

#include "platform/kernel/exception.h"

namespace kyt::host {

Faults& Faults::instance() {
    static Faults faults;
    return faults;
}

void Faults::fail(std::string_view call, const NVKResult_24_8& result) {
    intercept(call, [result] { return result; });
}

void Faults::raise(std::string_view call) {
    intercept(call, [name = std::string(call)] {
        NVKUserException_24 exception;
        exception.setText("Injected fault in " + name);
        exception.throwit(name);
        return std::nullopt;
    });
}

void Faults::intercept(std::string_view call, Interceptor interceptor) {
    m_interceptors[std::string(call)] = std::move(interceptor);
    s_inUse = true;
}

void Faults::clear() {
    m_interceptors.clear();
    m_recording = false;
    s_inUse = false;
}

void Faults::record() {
    m_recorded.clear();
    m_recording = true;
    s_inUse = true;
}

std::size_t Faults::countOf(std::string_view call) const {
    return static_cast<std::size_t>(std::ranges::count(m_recorded, call));
}

std::optional<NVKResult_24_8> Faults::enter(std::string_view call) {
    if (m_recording)
        m_recorded.emplace_back(call);
    const auto found = m_interceptors.find(call);
    return found != m_interceptors.end() ? found->second() : std::nullopt;
}

} // namespace kyt::host
