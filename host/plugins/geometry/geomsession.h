/*
 * Declares the object that answers the geometry plug-in's session interface over three shared
 * parts: a mirror of the geometry, the geometry layer's session and a display model. Requests for
 * the query tool and the modify tool pass straight through to the layer session. The session's own
 * state is the outcome of the last making of facet bodies and a flag for an undo in progress.
 * Clients set these through the interface, and host code reads them by the two plain accessors,
 * which are not part of it.
 */
#pragma once

#include "host/plugins/geometry/geometrymirror.h"
#include "platform/plugins/geomsession.h"

namespace kyt::host {

/// The geometry plug-in's one session.
class GeomSession final : public NVKImplements<lumo::plugin::geometry::NVKIGeomSessionInterface> {
public:
    using DisplayModelHandle = lumo::plugin::geometry::NVKIGeometryDisplayModel;

    GeomSession(NVKSmartPointer<GeometryMirror> mirror, hrl::NVKIHRLSession layer, DisplayModelHandle displayModel);

    /// How the last making of facet bodies ended; nothing before the first, and while one is under way.
    const std::optional<NVKResult_24_8>& creationOutcome() const { return m_creationOutcome; }
    bool isUndoInProgress() const { return m_undoInProgress; }

    NVKResult_24_8 getHRLSession(hrl::NVKIHRLSession& session) override;
    // The layer's result goes back unchanged, so a failure to get either tool is the layer's own.
    // Both calls dereference m_layer unchecked, so the session must be made with a layer that is
    // not null.
    NVKResult_24_8 getQueryTool(hrl::HRLIQueryTool& tool) override { return m_layer->getQueryTool(tool); }
    NVKResult_24_8 getModifyTool(hrl::HRLIModifyTool& tool) override { return m_layer->getModifyTool(tool); }
    NVKResult_24_8 getDisplayModel(DisplayModelHandle& model) override;

    NVKResult_24_8 createPart(const UnicodeString& name, std::int32_t& partId) override;
    void beginFacetCreation() override;
    void endFacetCreation(const NVKResult_24_8& outcome, bool showOutcome) override;
    void setSessionFlag(bool mirrorAtOnce) override;
    void prepareSession() override;
    void restoreState(std::int32_t state) override;
    // Just stores the flag. Callers must clear it themselves when the undo ends.
    void setUndoInProgress(bool inProgress) override { m_undoInProgress = inProgress; }

    NVKResult_24_8 getPersistentId(std::int32_t id, std::string& persistentId) const override;
    NVKResult_24_8 getEntityLabel(const CAEData::EntityReference& reference, std::string& label) const override;
    TAV::ITAVGeomBody getBodyObject(std::int32_t bodyId) const override;
    NVKResult_24_8 getBodyEntity(std::int32_t bodyId, lumo::appfw::IEntity& entity) const override;
    NVKResult_24_8 getBodyReference(std::int32_t bodyId, CAEData::EntityReference& reference) const override;
    NVKResult_24_8 getTAVGeometry(const CAEData::EntityReference& reference, TAV::ITAVGeometry& geometry) override;
    NVKResult_24_8 getGeometry(std::int32_t id, CAEData::IGeometry& geometry) override;
    NVKResult_24_8 createEntityReferenceList(const hrl::HRLLongList& ids, CAEData::IEntityReferenceList& list,
                                             bool wholeBodies, bool skipUnknown) override;
    NVKResult_24_8 getSubEntityReferences(const hrl::HRLLongList& ids,
                                          NVKSequence<lumo::ddm::subEntityReferece>& records) override;
    lumo::appfw::IEntity getTessellationEntity(std::int32_t key) override;

private:
    NVKSmartPointer<GeometryMirror> m_mirror;
    hrl::NVKIHRLSession m_layer;
    DisplayModelHandle m_displayModel;
    // Being empty is a third state besides success and failure, so readers must test for a value
    // before they look at the result.
    std::optional<NVKResult_24_8> m_creationOutcome;
    bool m_undoInProgress = false;
};

} // namespace kyt::host
