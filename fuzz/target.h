#pragma once

#include <cstdint>
#include <string_view>

namespace kyt::fuzz {

/// Each program defines it. It reports a fault as a test does, with `EXPECT_...`.
void tryInput(std::string_view input);

/// Reads an input as a series of choices, one from each byte.
class Choices {
public:
    explicit Choices(std::string_view input = {}) : m_rest(input) {}

    bool empty() const { return m_rest.empty(); }

    /// The next choice among `count`; 0 once the input is used up.
    std::size_t below(std::size_t count) {
        if (empty())
            return 0;
        const auto byte = static_cast<std::uint8_t>(m_rest.front());
        m_rest.remove_prefix(1);
        return byte % count;
    }

private:
    std::string_view m_rest;
};

/// The process's one object of a test fixture. It is never ended, as it would outlive the library's own statics.
template <class Fixture>
Fixture& lasting() {
    struct Complete final : Fixture {
        void TestBody() override {}
    };
    static Fixture* const fixture = new Complete;
    return *fixture;
}

} // namespace kyt::fuzz
