#pragma once

#include "platform/kernel/serviceprovider.h"

namespace NVK {

/// The service `name` as a `Handle`; null if the provider, the service or the interface is missing.
template <class Handle>
Handle lookUpService(const Framework::NVKIServiceProvider& provider, const std::string& name) {
    NVKIService service;
    if (!provider || provider->getService(name, {}, service).isFailure())
        return nullptr;
    return quietCast<Handle>(service);
}

} // namespace NVK
