/*
 * Implements the small services that give clients the geometry session, the type registry, the
 * association source and the option page. Most calls first ask injectedFault() under their own
 * name, so that a fault can be set for one method at a time; a fault gives an error result or,
 * where a handle is returned, null. Calls that then reach the session or the registry pass the
 * answer on, and output arguments stay untouched when the fault check or a registry lookup fails.
 */
#include "host/plugins/geometry/pluginservices.h"

#include "host/kernel/faults.h"

namespace kyt::host {

namespace {

using Controls = std::map<std::string, geometry::NVKIPropertyControl>;

// Handle must be constructible from null, which stands for an unknown name.
template <class Handle>
Handle findByName(const std::map<std::string, Handle>& handles, const std::string& name) {
    const auto found = handles.find(name);
    return found != handles.end() ? found->second : nullptr;
}

// A node in a tree of named controls. The children are fixed at construction, while the enabled
// state can change and is not passed down to them.
class Control final : public NVKImplements<geometry::NVKIPropertyControlInterface> {
public:
    explicit Control(Controls children = {}) : m_children(std::move(children)) {}

    geometry::NVKIPropertyControl getChild(const std::string& name) const override {
        return injectedFault(__func__) ? nullptr : findByName(m_children, name);
    }
    bool isEnabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }

private:
    Controls m_children;
    bool m_enabled = true;
};

// Wraps its controls in one unnamed root control, so clients reach them through getContent() and
// then getChild().
class Page final : public NVKImplements<geometry::NVKIPropertyPageInterface> {
public:
    explicit Page(Controls controls) : m_content(makeService<Control>(std::move(controls))) {}

    geometry::NVKIPropertyControl getContent() const override { return injectedFault(__func__) ? nullptr : m_content; }

private:
    geometry::NVKIPropertyControl m_content;
};

} // namespace

NVKResult_24_8 GeomCommonService::getGeomSession(geometry::NVKIGeomSession& session) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    session = m_session;
    return success();
}

NVKIService GeomCommonService::getOperationProgress() {
    return injectedFault(__func__) ? nullptr : m_progress;
}

NVKResult_24_8 GeomCommonService::getPersistentId(std::int32_t id, std::string& persistentId,
                                                  std::int32_t& kind) const {
    lumo::hrl::HRLIQueryTool tool;
    lumo::hrl::VTKEntityType type{};
    // The tool is dereferenced only once getQueryTool() has succeeded, as the second test is
    // skipped otherwise.
    if (m_session->getQueryTool(tool).isFailure() || tool->getEntityType(id, type).isFailure())
        return genericFailure();
    // The kind is the layer's entity type as a plain number. It is written before the persistent
    // id is asked for, so it can be set even when that call fails.
    kind = static_cast<std::int32_t>(type);
    return m_session->getPersistentId(id, persistentId);
}

NVKResult_24_8 GeomCommonService::getTAVGeometry(const CAEData::EntityReference& reference,
                                                 NVKSmartPointer<TAV::ITAVGeometryInterface>& geometry) {
    return m_session->getTAVGeometry(reference, geometry);
}

NVKResult_24_8 GeomInitializer::getTypeName(std::uint32_t typeId, std::string& name) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // The registry's empty name means an unknown id and becomes a failure here. It is held in a
    // local so that name keeps its value in that case.
    std::string registered = m_registry->getTypeName(typeId);
    if (registered.empty())
        return genericFailure();
    name = std::move(registered);
    return success();
}

NVKResult_24_8 GeomInitializer::getTypeId(const std::string& name, std::uint32_t& typeId) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const std::uint32_t registered = m_registry->getTypeCode(name);
    // Code 0 marks a name that is not registered, so it is never handed out as an id.
    if (registered == 0)
        return genericFailure();
    typeId = registered;
    return success();
}

NVKIService GeomCommands::getAssociateFacetBodyAndMeshService() {
    return injectedFault(__func__) ? nullptr : m_source;
}

// Builds the nesting from the inside out. A client gets to a control by
// getPage("GeomPluginToolOptionPM"), getContent(), getChild("Tolerances") and then, say,
// getChild("WaterTightCheckBox").
GeomPropertyPages::GeomPropertyPages() {
    Controls tolerances;
    for (const char* name : {"WaterTightCheckBox", "EdgeDiscreteComboBox", "FaceDiscreteComboBox"})
        tolerances[name] = makeService<Control>();
    m_pages["GeomPluginToolOptionPM"] = makeService<Page>(Controls{{"Tolerances", makeService<Control>(tolerances)}});
}

geometry::NVKIPropertyPage GeomPropertyPages::getPage(const std::string& name) const {
    return injectedFault(__func__) ? nullptr : findByName(m_pages, name);
}

} // namespace kyt::host
