/*
 * Holds the application's services in static members shared by the whole process, all refilled
 * together from one service access.
 */
#include "platform/appfw/servicecacheappframe.h"

#include "platform/appfw/frameworkaccess.h"
#include "platform/kernel/servicelookup.h"
#include "platform/kernel/servicenames.h"
#include "platform/objectmodel/model.h"
#include "platform/persistence/persistence.h"

namespace kyt::lumo::appfw {

Framework::NVKIServiceAccess* ServiceCacheAppFrame::nvkServiceAccess_ = nullptr;
IFrameworkAccess ServiceCacheAppFrame::frameworkAccess_;
CAEData::IPFW ServiceCacheAppFrame::PFW_;
TAV::ITAVObjectFactory ServiceCacheAppFrame::tavObjectFactory_;

void ServiceCacheAppFrame::fillFrom(Framework::NVKIServiceAccess* access) {
    // Null access gives a null provider, yet every member below is still assigned, so no handle
    // from an earlier fill stays.
    const auto provider = access ? access->getServiceProvider() : nullptr;
    // A plain pointer that doesn't keep the object alive, so `access` must outlive its use through
    // this class.
    nvkServiceAccess_ = access;
    frameworkAccess_ = lookUpService<IFrameworkAccess>(provider, ServiceName::appExecutive);
    PFW_ = lookUpService<CAEData::IPFW>(provider, ServiceName::persistence);
    tavObjectFactory_ = lookUpService<TAV::ITAVObjectFactory>(provider, ServiceName::objectModel);
}

} // namespace kyt::lumo::appfw
