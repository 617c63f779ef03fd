#pragma once

#include "platform/kernel/serviceprovider.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::appfw {

/// Looks services up for the plug-in support helpers. It caches none.
class GEOMUTIL_EXPORT ServiceProviderHelper {
public:
    /// Fails for null, and keeps the provider that it had.
    static NVKResult_24_8 setServiceAccess(Framework::NVKIServiceAccess* access);

    /// Null if there is none. Asking before there is a provider is a mistake, reported on the standard error stream.
    static NVKIService getService(const std::string& name, const std::string& version = {});

private:
    static Framework::NVKIServiceProvider m_nvkServiceProvider;
};

} // namespace kyt::lumo::appfw
