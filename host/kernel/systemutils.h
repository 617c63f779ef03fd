/*
 * Declares the service object through which paths are tested and files removed. One class
 * implements both the file and the path interface, and keeps no state.
 */
#pragma once

#include "platform/kernel/serviceobject.h"
#include "platform/kernel/systemutils.h"

namespace kyt::host {

/// Works on the real file system.
class SystemUtils final
    : public NVKImplements<Util::SystemUtils::NVKIFileUtilsInterface, Util::SystemUtils::NVKIPathUtilsInterface> {
public:
    NVKResult_24_8 exists(const UnicodeString& path, bool& found) override;
    NVKResult_24_8 accessFile(const UnicodeString& path) override;
    NVKResult_24_8 removeFile(const UnicodeString& path) override;
};

} // namespace kyt::host
