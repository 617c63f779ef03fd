/*
 * Holds one service provider, shared by all callers, and asks it anew at each look-up.
 * setServiceAccess must have succeeded before getService can find anything.
 */
#include "framework/appframe/pluginsupport/helpers/serviceproviderhelper.h"

#include <iostream>

namespace kyt::lumo::appfw {

Framework::NVKIServiceProvider ServiceProviderHelper::m_nvkServiceProvider;

NVKResult_24_8 ServiceProviderHelper::setServiceAccess(Framework::NVKIServiceAccess* access) {
    if (!access)
        return genericFailure();
    m_nvkServiceProvider = access->getServiceProvider();
    return success();
}

NVKIService ServiceProviderHelper::getService(const std::string& name, const std::string& version) {
    NVKIService service;
    // The result of the look-up is not passed on, so a caller has to test the returned service
    // itself.
    if (m_nvkServiceProvider)
        m_nvkServiceProvider->getService(name, version, service);
    else
        std::cerr << __FILE__ << ':' << __LINE__ << ": failed check: m_nvkServiceProvider != NULLSP\n";
    return service;
}

} // namespace kyt::lumo::appfw
