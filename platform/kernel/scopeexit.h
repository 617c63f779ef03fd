#pragma once

#include <exception>
#include <utility>

namespace NVK {

/// Runs `action` when the scope ends, however it ends. The action may call the host, and so may throw: its
/// exception is passed on, unless the scope is being left by an earlier one.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() noexcept(false) {
        try {
            m_action();
        } catch (...) {
            if (std::uncaught_exceptions() == m_exceptionsAtStart)
                throw;
        }
    }

private:
    Action m_action;
    int m_exceptionsAtStart = std::uncaught_exceptions();
};

} // namespace NVK
