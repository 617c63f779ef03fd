#include "plugins/geomplugin/utilities/environment/systemname.h"

namespace kyt::lumo::plugin::geometry::Utility {

using os::SystemVersion;

namespace {

const char16_t* nameOfVersion4(const SystemVersion& version) {
    switch (version.minorVersion) {
    case 0:
        if (version.platformId == SystemVersion::ntPlatform)
            return u"Windows version: Microsoft Windows NT 4.0; ";
        return version.platformId == SystemVersion::windows9xPlatform ? u"Windows version: Microsoft Windows 95; "
                                                                      : u"";
    case 10:
        return u"Windows version: Microsoft Windows 98; ";
    case 90:
        return u"Windows version: Microsoft Windows Me; ";
    default:
        return u"";
    }
}

const char16_t* nameOfVersion5(const SystemVersion& version) {
    switch (version.minorVersion) {
    case 0:
        return u"Windows version: Microsoft Windows 2000; ";
    case 1:
        return u"Windows version: Microsoft Windows XP; ";
    case 2:
        if (version.productType == SystemVersion::workstationProduct &&
            version.processorArchitecture == SystemVersion::x64Architecture)
            return u"Windows version: Microsoft Windows XP Professional x64 Edition; ";
        return version.isServerR2 ? u"Windows version: Microsoft Windows Server 2003 R2; "
                                  : u"Windows version: Microsoft Windows Server 2003; ";
    default:
        return u"";
    }
}

const char16_t* nameOfVersion6(const SystemVersion& version) {
    const bool isWorkstation = version.productType == SystemVersion::workstationProduct;
    switch (version.minorVersion) {
    case 0:
        return isWorkstation ? u"Windows version: Microsoft Windows Vista"
                             : u"Windows version: Microsoft Windows Server 2008; ";
    case 1:
        return isWorkstation ? u"Windows version: Microsoft Windows 7; "
                             : u"Windows version: Microsoft Windows Server 2008 R2; ";
    case 2:
        return u"Windows version: Microsoft Windows 7; ";
    default:
        return u"";
    }
}

} // namespace

UnicodeString getSystemName(const std::optional<SystemVersion>& version) {
    switch (version ? version->majorVersion : 0) {
    case 4:
        return nameOfVersion4(*version);
    case 5:
        return nameOfVersion5(*version);
    case 6:
        return nameOfVersion6(*version);
    default:
        return u"Windows version: Other System; ";
    }
}

} // namespace kyt::lumo::plugin::geometry::Utility
