/*
 * Answers the service's file questions from the real disk through std::filesystem. An injected
 * fault, if there is one, is returned before the disk is touched.
 */
#include "host/kernel/systemutils.h"

#include "host/kernel/faults.h"
#include "platform/kernel/stringutility.h"

#include <filesystem>

namespace kyt::host {

NVKResult_24_8 SystemUtils::exists(const UnicodeString& path, bool& found) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    std::error_code error;
    // A missing path is no error: the call succeeds with `found` false. It fails only if the
    // question could not be answered.
    found = std::filesystem::exists(stringFromUString(path), error);
    return successIf(!error);
}

NVKResult_24_8 SystemUtils::accessFile(const UnicodeString& path) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    std::error_code ignored;
    return successIf(std::filesystem::is_regular_file(stringFromUString(path), ignored));
}

NVKResult_24_8 SystemUtils::removeFile(const UnicodeString& path) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    std::error_code ignored;
    // Removing a path that does not exist fails as well.
    return successIf(std::filesystem::remove(stringFromUString(path), ignored));
}

} // namespace kyt::host
