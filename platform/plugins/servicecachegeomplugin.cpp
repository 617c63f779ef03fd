/*
 * Defines the geometry plug-in's shared service pointers and sets them in one pass. A single call
 * to `fillFrom` replaces each of them from the same provider, so the set never mixes services of
 * two access objects.
 */
#include "platform/plugins/servicecachegeomplugin.h"

#include "platform/appfw/entityframework.h"
#include "platform/appfw/frameworkaccess.h"
#include "platform/kernel/servicelookup.h"
#include "platform/kernel/servicenames.h"
#include "platform/persistence/entityreference.h"

namespace kyt::lumo::plugin::geometry {

Framework::NVKIServiceAccess* ServiceCacheGeomPlugin::nvkServiceAccess_ = nullptr;
appfw::IFrameworkAccess ServiceCacheGeomPlugin::frameworkAccess_;
appfw::IRootManager ServiceCacheGeomPlugin::rootManager_;
Framework::NVKIEventManager ServiceCacheGeomPlugin::eventManager_;
Framework::NVKITextTranslationFactory ServiceCacheGeomPlugin::textTranslation_;
CAEData::IEntityReferenceListFactory ServiceCacheGeomPlugin::entRefListFactory_;

// Without an access the provider is null too, and the same lookups then run with that null
// provider. There is no separate path for emptying, so a service added here is covered in both
// cases.
void ServiceCacheGeomPlugin::fillFrom(Framework::NVKIServiceAccess* access) {
    const auto provider = access ? access->getServiceProvider() : nullptr;
    // This is a plain pointer that owns nothing, so call `fillFrom` with null before the access
    // object goes away.
    nvkServiceAccess_ = access;
    frameworkAccess_ = lookUpService<appfw::IFrameworkAccess>(provider, ServiceName::appExecutive);
    rootManager_ = lookUpService<appfw::IRootManager>(provider, ServiceName::entityFramework);
    eventManager_ = lookUpService<Framework::NVKIEventManager>(provider, ServiceName::eventManager);
    textTranslation_ = lookUpService<Framework::NVKITextTranslationFactory>(provider, ServiceName::textTranslation);
    entRefListFactory_ =
        lookUpService<CAEData::IEntityReferenceListFactory>(provider, ServiceName::entityReferenceList);
}

} // namespace kyt::lumo::plugin::geometry
