#pragma once

#include <oneapi/tbb/mutex.h>

#include <atomic>
#include <system_error>
#include <thread>

namespace kyt::lumo::plugin::geometry {

/// A lock that makes other threads wait, and raises `std::system_error` rather than block the thread that holds it.
class CriticalSection {
public:
    void lock() {
        if (m_owner == std::this_thread::get_id())
            throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur), "Improper lock");
        m_mutex.lock();
        m_owner = std::this_thread::get_id();
    }

    void unlock() {
        m_owner = std::thread::id();
        m_mutex.unlock();
    }

    bool isHeldByThisThread() const { return m_owner == std::this_thread::get_id(); }

private:
    tbb::mutex m_mutex;
    std::atomic<std::thread::id> m_owner;
};

} // namespace kyt::lumo::plugin::geometry
