#pragma once

#include "application/application.h"
#include "platform/kernel/stringutility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// What every test needs: the application, the test framework, and readable failures for the framework's types.
//
// A fatal failure ends its test wherever it happens, also inside a helper (the test programs' main sees to that), so a
// helper may ASSERT and its caller goes on only if it passed.

#define EXPECT_OK(result) EXPECT_THAT(result, ::kyt::HasCode(0))
#define ASSERT_OK(result) ASSERT_THAT(result, ::kyt::HasCode(0))

namespace kyt {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

/// Matches a result by its code, given as a number or as a message id.
MATCHER_P(HasCode, code, "has the code " + std::to_string(static_cast<std::int32_t>(code))) {
    return arg.getCode() == static_cast<std::int32_t>(code);
}

inline auto IsGenericFailure() {
    return HasCode(NVKResult_24_8::genericFailureCode);
}

} // namespace kyt

U_NAMESPACE_BEGIN
inline void PrintTo(const UnicodeString& text, std::ostream* stream) {
    *stream << '"' << NVK::stringFromUString(text) << '"';
}
U_NAMESPACE_END
