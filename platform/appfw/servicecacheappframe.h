#pragma once

#include "platform/kernel/smartpointer.h"

namespace NVK::Framework {
class NVKIServiceAccess;
} // namespace NVK::Framework

namespace NVK::PersistenceFW::CAEData {
class IPFWInterface;
} // namespace NVK::PersistenceFW::CAEData

namespace NVK::TAV {
class ITAVObjectFactoryInterface;
} // namespace NVK::TAV

namespace kyt::lumo::appfw {

class IFrameworkAccessInterface;

/// The services that the application framework keeps at hand. They are null while no application runs.
struct ServiceCacheAppFrame {
    static Framework::NVKIServiceAccess* nvkServiceAccess_;
    static NVKSmartPointer<IFrameworkAccessInterface> frameworkAccess_;
    static NVKSmartPointer<CAEData::IPFWInterface> PFW_;
    static NVKSmartPointer<TAV::ITAVObjectFactoryInterface> tavObjectFactory_;

    /// Takes each service from `access`; null empties them all.
    static void fillFrom(Framework::NVKIServiceAccess* access);
};

} // namespace kyt::lumo::appfw
