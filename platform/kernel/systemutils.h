#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace NVK::Util::SystemUtils {

/// Implemented by the framework's system utilities.
class NVKIPathUtilsInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.Util.SystemUtils.NVKIPathUtils";

    /// Whether there is a file or a folder at `path`.
    virtual NVKResult_24_8 exists(const UnicodeString& path, bool& found) = 0;
};
using NVKIPathUtils = NVKSmartPointer<NVKIPathUtilsInterface>;

/// Implemented by the same object as the path utilities.
class NVKIFileUtilsInterface : public virtual NVKIPathUtilsInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.Util.SystemUtils.NVKIFileUtils";

    /// Succeeds if there is a file at `path`.
    virtual NVKResult_24_8 accessFile(const UnicodeString& path) = 0;
    virtual NVKResult_24_8 removeFile(const UnicodeString& path) = 0;
};
using NVKIFileUtils = NVKSmartPointer<NVKIFileUtilsInterface>;

} // namespace NVK::Util::SystemUtils
