/*
 * Hands each input of libFuzzer to tryInput and turns a failed GoogleTest check into a crash,
 * which the fuzzer notices.
 */
#include "fuzz/target.h"

#include <gtest/gtest.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kyt::fuzz::tryInput({reinterpret_cast<const char*>(data), size});
    if (testing::Test::HasFailure()) {
        // abort() need not flush the streams, so the report of the failure could be lost.
        std::fflush(stdout);
        std::abort();
    }
    return 0;
}
