/*
 * Finds services by name and derives further objects from them, such as sessions, tools and
 * viewports. `getService` looks into the cache of the one static instance first, then asks the
 * provider and keeps what it gets. Derived objects are not cached here but asked for anew at each
 * call, so they follow a change of session or viewport. Without a provider only services already
 * cached can be had, and callers must be ready for null.
 */
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

#include "framework/appframe/pluginsupport/helpers/serviceproviderhelper.h"
#include "platform/display/displaydatamanager.h"
#include "platform/geometrylayer/modifytool.h"
#include "platform/geometrylayer/querytool.h"
#include "platform/geometrylayer/session.h"
#include "platform/meshkernel/meshsegmentation.h"
#include "platform/objectmodel/model.h"
#include "platform/plugins/geomsession.h"
#include "platform/plugins/shell.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"

namespace kyt::lumo::plugin::geometry {
namespace {

/// What `operation` of `service` hands out, whatever result it reports. Null if the service lacks the interface.
template <class Interface, class Handle>
Handle handedOutBy(const NVKIService& service, NVKResult_24_8 (Interface::*operation)(Handle&)) {
    // Stays null if the cast fails. The operation's result is dropped on purpose: whatever it put
    // into `object` is the answer.
    Handle object;
    if (const auto source = quietCast<NVKSmartPointer<Interface>>(service))
        (*source.*operation)(object);
    return object;
}

/// As `handedOutBy`, but null if the operation reports a failure.
template <class Interface, class Handle>
Handle grantedBy(const NVKIService& service, NVKResult_24_8 (Interface::*operation)(Handle&)) {
    Handle object;
    const auto source = quietCast<NVKSmartPointer<Interface>>(service);
    // An object filled in by an operation that then reports a failure is not passed on, which is
    // the difference from `handedOutBy`.
    return source && (*source.*operation)(object).isOk() ? object : nullptr;
}

void report(const NVKResult_24_8& failure) {
    GeomPluginErrorHandler::GetErrorHanlder().showExeMessage(failure, Severity::Error, false);
}

} // namespace

GeomServiceUtility GeomServiceUtility::sm_GeomServiceUtilInstance;
NVKIService GeomServiceUtility::sm_spShellViewport;

GeomServiceUtility::GeomServiceUtility() = default;
GeomServiceUtility::~GeomServiceUtility() = default;

// Only the first successful request for a name reaches the provider. A failed one leaves nothing
// in the cache, so the next call asks, and reports, again.
NVKIService GeomServiceUtility::getService(std::string_view name) {
    if (NVKIService service = sm_GeomServiceUtilInstance.findService(name))
        return service;
    return sm_GeomServiceUtilInstance.retrieveService(std::string(name));
}

ddm::NVKIDisplayViewportAdapter GeomServiceUtility::getCurrentViewport() {
    ddm::NVKIDisplayViewportAdapter viewport;
    if (const auto display = quietCast<ddm::NVKIDisplay3DDataManager>(getD3DDMgr()))
        display->getCurrentViewport(viewport);
    return viewport;
}

NVKIService GeomServiceUtility::getWQNMeshSegmentation() {
    return handedOutBy(getWQNFactory(), &wqn::NVKIWQNFactoryInterface::getMeshSegmentation);
}

NVKIService GeomServiceUtility::getTAVCurrentModel() {
    const auto project = quietCast<TAV::ITAVProject>(getTAV());
    return project ? project->getCurrentModel() : nullptr;
}

// Uses the strict `grantedBy`, as do the two tools below that build on this session: a session
// handed out with a failure counts as none.
NVKIService GeomServiceUtility::getHRLActiveSession() {
    return grantedBy(getHRLMain(), &hrl::NVKIHRLServerInterface::getActiveSession);
}

NVKIService GeomServiceUtility::getHRLModifyTool() {
    return grantedBy(getHRLActiveSession(), &hrl::NVKIHRLSessionInterface::getModifyTool);
}

NVKIService GeomServiceUtility::getHRLQueryTool() {
    return grantedBy(getHRLActiveSession(), &hrl::NVKIHRLSessionInterface::getQueryTool);
}

// The first link of a chain: the display model and the two tools further down are all asked of
// this session.
NVKIService GeomServiceUtility::getGeomSession() {
    return handedOutBy(getGeomCommonSvc(), &NVKIGeomCommonServiceInterface::getGeomSession);
}

NVKIService GeomServiceUtility::getGeomDisplayModel() {
    return handedOutBy(getGeomSession(), &NVKIGeomSessionInterface::getDisplayModel);
}

// Takes the tool from the plug-in's own session, whereas `getHRLModifyTool` takes it from the
// active session of the server. The two need not be the same object.
NVKIService GeomServiceUtility::getHRLModifyToolFromGeomSession() {
    return handedOutBy(getGeomSession(), &NVKIGeomSessionInterface::getModifyTool);
}

NVKIService GeomServiceUtility::getHRLQueryToolFromGeomSession() {
    return handedOutBy(getGeomSession(), &NVKIGeomSessionInterface::getQueryTool);
}

// Goes from the shell to its viewport manager and on to the viewport, and gives null as soon as
// one of them is missing.
NVKIService GeomServiceUtility::getShellViewport() {
    const auto managers = quietCast<shell::IGetManagers>(getShellEntities());
    const shell::IViewportManager viewports = managers ? managers->getViewportManager() : nullptr;
    return viewports ? viewports->getViewport() : nullptr;
}

void GeomServiceUtility::releaseShellViewport() {
    sm_spShellViewport.reset();
}

// Leaves the cache alone: services obtained from an earlier provider go on being handed out until
// `releaseAllServices` is called.
void GeomServiceUtility::setNVKServiceProvider(const ServiceProvider& provider) {
    sm_GeomServiceUtilInstance.m_provider = provider;
}

// Goes to the framework's helper and not into the static instance, so `releaseAllServices` does
// not take it back.
void GeomServiceUtility::setNVKServiceAccess(Framework::NVKIServiceAccess* access) {
    appfw::ServiceProviderHelper::setServiceAccess(access);
}

void GeomServiceUtility::releaseAllServices() {
    sm_GeomServiceUtilInstance.releaseAll();
}

NVKIService GeomServiceUtility::findService(std::string_view name) const {
    const auto found = m_services.find(name);
    return found != m_services.end() ? found->second : nullptr;
}

// Keeps a service only if there is one, so the cache holds no null. A failure that the provider
// reports is shown twice: its own result from `acquireService`, then the message here with the
// name of the service.
NVKIService GeomServiceUtility::retrieveService(const std::string& name) {
    NVKIService service = acquireService(name);
    if (service)
        m_services.emplace(name, service);
    else
        report(makePluginErrorResult(MessageId::ServiceUnavailable).addParam(name));
    return service;
}

NVKIService GeomServiceUtility::acquireService(const std::string& name) const {
    if (!m_provider)
        return nullptr;
    try {
        NVKIService service;
        const NVKResult_24_8 result = m_provider->getService(name, {}, service);
        // A result that is fine with a null service passes here without a report;
        // `retrieveService` then reports it as unavailable.
        if (result.isOk())
            return service;
        report(result);
    } catch (...) { // NOLINT(bugprone-empty-catch): the reason follows
        // To the caller, a service whose start-up throws is one that is missing.
    }
    return nullptr;
}

// Drops the cached services while the provider is still held, then the provider itself. Afterwards
// `getService` finds nothing until a new provider is set, but handles that callers hold are not
// touched.
void GeomServiceUtility::releaseAll() {
    m_services.clear();
    m_provider.reset();
    releaseShellViewport();
}

} // namespace kyt::lumo::plugin::geometry
