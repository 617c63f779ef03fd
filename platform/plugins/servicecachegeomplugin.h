#pragma once

#include "platform/kernel/smartpointer.h"

namespace NVK::Framework {
class NVKIEventManagerInterface;
class NVKIServiceAccess;
class NVKITextTranslationFactoryInterface;
} // namespace NVK::Framework

namespace NVK::PersistenceFW::CAEData {
class IEntityReferenceListFactoryInterface;
} // namespace NVK::PersistenceFW::CAEData

namespace kyt::lumo::appfw {
class IFrameworkAccessInterface;
class IRootManagerInterface;
} // namespace kyt::lumo::appfw

namespace kyt::lumo::plugin::geometry {

/// The services that the geometry plug-in keeps at hand. They are null while no application runs.
struct ServiceCacheGeomPlugin {
    static Framework::NVKIServiceAccess* nvkServiceAccess_;
    static NVKSmartPointer<appfw::IFrameworkAccessInterface> frameworkAccess_;
    static NVKSmartPointer<appfw::IRootManagerInterface> rootManager_;
    static NVKSmartPointer<Framework::NVKIEventManagerInterface> eventManager_;
    static NVKSmartPointer<Framework::NVKITextTranslationFactoryInterface> textTranslation_;
    static NVKSmartPointer<CAEData::IEntityReferenceListFactoryInterface> entRefListFactory_;

    /// Takes each service from `access`; null empties them all.
    static void fillFrom(Framework::NVKIServiceAccess* access);
};

} // namespace kyt::lumo::plugin::geometry
