/*
 * Declares four service objects that clients of the geometry plug-in look up. The common service
 * holds the session and a progress service and answers under two interfaces. The initializer
 * translates between type names and type ids through the type registry, the commands object hands
 * out a source that is connected later, and the property pages are built once and then only looked
 * up. They share no state with one another beyond the handles they are given.
 */
#pragma once

#include "platform/kernel/serviceobject.h"
#include "platform/kernel/typeregistry.h"
#include "platform/plugins/geomplugin.h"
#include "platform/plugins/geomsession.h"

#include <map>

// The geometry plug-in's services around its session.
namespace kyt::host {

namespace geometry = lumo::plugin::geometry;

/// Also the business logic, which leads to the same session.
class GeomCommonService final
    : public NVKImplements<geometry::NVKIGeomCommonServiceInterface, geometry::NVKIGeomPluginBusLogicInterface> {
public:
    GeomCommonService(geometry::NVKIGeomSession session, NVKIService progress)
        : m_session(std::move(session)), m_progress(std::move(progress)) {}

    NVKResult_24_8 getGeomSession(geometry::NVKIGeomSession& session) override;
    NVKIService getOperationProgress() override;
    // Draws on two places: the kind comes from the session's query tool and the persistent id from
    // the session itself.
    NVKResult_24_8 getPersistentId(std::int32_t id, std::string& persistentId, std::int32_t& kind) const override;
    NVKResult_24_8 getTAVGeometry(const CAEData::EntityReference& reference,
                                  NVKSmartPointer<TAV::ITAVGeometryInterface>& geometry) override;

private:
    // Dereferenced without a check by the methods that forward to it, so it must not be null.
    geometry::NVKIGeomSession m_session;
    NVKIService m_progress;
};

// Turns the registry's "unknown" answers, an empty name or the code 0, into failures.
class GeomInitializer final : public NVKImplements<geometry::NVKIGeomInitiliazerInterface> {
public:
    explicit GeomInitializer(Services::TypeRegistry::ITypeRegistry registry) : m_registry(std::move(registry)) {}

    NVKResult_24_8 getTypeName(std::uint32_t typeId, std::string& name) const override;
    NVKResult_24_8 getTypeId(const std::string& name, std::uint32_t& typeId) const override;

private:
    Services::TypeRegistry::ITypeRegistry m_registry;
};

class GeomCommands final : public NVKImplements<geometry::NVKIGeomPluginGesCommandsInterface> {
public:
    /// Until this is called there is no service to hand out.
    void connect(geometry::FacetBodySource source) { m_source = std::move(source); }

    NVKIService getAssociateFacetBodyAndMeshService() override;

private:
    // Starts out null and is replaced as a whole by each connect(), so the last source connected
    // is the one handed out.
    geometry::FacetBodySource m_source;
};

/// Has the page "GeomPluginToolOptionPM", with the tessellation controls in its group "Tolerances".
class GeomPropertyPages final : public NVKImplements<geometry::NVKIGeomPluginPMInterface> {
public:
    GeomPropertyPages();

    geometry::NVKIPropertyPage getPage(const std::string& name) const override;

private:
    // Filled by the constructor alone. An unknown name is answered with null.
    std::map<std::string, geometry::NVKIPropertyPage> m_pages;
};

} // namespace kyt::host
