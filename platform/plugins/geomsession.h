#pragma once

#include "platform/geometrylayer/session.h"

namespace NVK::PersistenceFW::CAEData {
struct EntityReference;
struct GUIDDATA;
class IEntityReferenceListInterface;
class IGeometryInterface;
} // namespace NVK::PersistenceFW::CAEData

namespace NVK::TAV {
class ITAVGeomBodyInterface;
class ITAVGeometryInterface;
class ITAVInstanceInterface;
class ITAVModelInterface;
} // namespace NVK::TAV

namespace kyt::lumo::ddm {
struct subEntityReferece;
}

namespace kyt::lumo::appfw {
class IEntityInterface;
}

// The geometry plug-in's session, which joins the geometry layer to the object model, and the services that lead to it.
namespace kyt::lumo::plugin::geometry {

/// What the plug-in shows of the model.
class NVKIGeometryDisplayModelInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIGeometryDisplayModel";

    virtual NVKSmartPointer<TAV::ITAVModelInterface> getTAVModel() const = 0;

    /// Notes that `instance` places the geometry layer's part `partId`.
    virtual NVKResult_24_8 registerPartInstance(std::int32_t partId,
                                                const NVKSmartPointer<TAV::ITAVInstanceInterface>& instance) = 0;

    /// The entity that shows `body` as `instance` places it in a scenario, or null. It is an `ITAVGeomBody` too, and
    /// is shown until it has been released as often as it was acquired.
    virtual NVKSmartPointer<appfw::IEntityInterface>
    acquireDisplayBody(const NVKSmartPointer<TAV::ITAVGeomBodyInterface>& body, const CAEData::GUIDDATA& scenario,
                       const NVKSmartPointer<TAV::ITAVInstanceInterface>& instance) = 0;
    virtual void releaseDisplayBody(const NVKSmartPointer<TAV::ITAVGeomBodyInterface>& displayBody) = 0;
};
using NVKIGeometryDisplayModel = NVKSmartPointer<NVKIGeometryDisplayModelInterface>;

/// All ids are the geometry layer's. Of an `EntityReference` only the private id is read, which is such an id.
class NVKIGeomSessionInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIGeomSession";

    virtual NVKResult_24_8 getHRLSession(hrl::NVKIHRLSession& session) = 0;
    virtual NVKResult_24_8 getQueryTool(hrl::HRLIQueryTool& tool) = 0;
    virtual NVKResult_24_8 getModifyTool(hrl::HRLIModifyTool& tool) = 0;
    virtual NVKResult_24_8 getDisplayModel(NVKIGeometryDisplayModel& model) = 0;

    // Making entities.

    virtual NVKResult_24_8 createPart(const UnicodeString& name, std::int32_t& partId) = 0;

    /// These two enclose the making of facet bodies.
    virtual void beginFacetCreation() = 0;
    virtual void endFacetCreation(const NVKResult_24_8& outcome, bool showOutcome) = 0;

    /// Whether a new body gets its objects as soon as it is made. If not, it gets them in `restoreState`.
    /// `endFacetCreation` sets the flag again.
    virtual void setSessionFlag(bool mirrorAtOnce) = 0;

    /// Deletes the objects of the bodies that the geometry layer no longer has.
    virtual void prepareSession() = 0;

    /// Brings the object model in step with the geometry layer again: the bodies that were made since the layer's
    /// `saveState` gave `state` get their objects.
    virtual void restoreState(std::int32_t state) = 0;

    virtual void setUndoInProgress(bool inProgress) = 0;

    // From an entity to what stands for it. Where nothing does, the answer is null or a failure.

    virtual NVKResult_24_8 getPersistentId(std::int32_t id, std::string& persistentId) const = 0;

    /// The name by which scripts know the entity: a letter for its kind, a blank, the number of the operation that
    /// made it, an underscore and its number within that operation.
    virtual NVKResult_24_8 getEntityLabel(const CAEData::EntityReference& reference, std::string& label) const = 0;

    virtual NVKSmartPointer<TAV::ITAVGeomBodyInterface> getBodyObject(std::int32_t bodyId) const = 0;

    /// The type of the entity's reference tells the kind of the body.
    virtual NVKResult_24_8 getBodyEntity(std::int32_t bodyId,
                                         NVKSmartPointer<appfw::IEntityInterface>& entity) const = 0;
    virtual NVKResult_24_8 getBodyReference(std::int32_t bodyId, CAEData::EntityReference& reference) const = 0;

    /// The geometry of a body, cell, face, edge or vertex, in the object model and in the persistence framework.
    virtual NVKResult_24_8 getTAVGeometry(const CAEData::EntityReference& reference,
                                          NVKSmartPointer<TAV::ITAVGeometryInterface>& geometry) = 0;
    virtual NVKResult_24_8 getGeometry(std::int32_t id, NVKSmartPointer<CAEData::IGeometryInterface>& geometry) = 0;

    /// A new list of the references of the entities, in their order. With `wholeBodies` a piece of a body stands for
    /// the body. With `skipUnknown` an id that the layer doesn't know is left out; without, it is a failure.
    virtual NVKResult_24_8 createEntityReferenceList(const hrl::HRLLongList& ids,
                                                     NVKSmartPointer<CAEData::IEntityReferenceListInterface>& list,
                                                     bool wholeBodies, bool skipUnknown) = 0;

    /// The display's records for highlighting these faces, edges and vertexes: one for each body and kind.
    virtual NVKResult_24_8 getSubEntityReferences(const hrl::HRLLongList& ids,
                                                  NVKSequence<ddm::subEntityReferece>& records) = 0;

    /// What displays the tessellation `key`: the id of a cell, or the negated id of a body. It is an
    /// `NVKIGeomDisplayTessHelper` too.
    virtual NVKSmartPointer<appfw::IEntityInterface> getTessellationEntity(std::int32_t key) = 0;
};
using NVKIGeomSession = NVKSmartPointer<NVKIGeomSessionInterface>;

/// The service "kyt.lumo.plugin.geometry.GeometryCommonService".
class NVKIGeomCommonServiceInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIGeomCommonService";

    virtual NVKResult_24_8 getGeomSession(NVKIGeomSession& session) = 0;

    /// The progress bar, an `NVKIGeomOperationProgress`.
    virtual NVKIService getOperationProgress() = 0;

    /// `kind` is the one that the entity's geometry is made with.
    virtual NVKResult_24_8 getPersistentId(std::int32_t id, std::string& persistentId, std::int32_t& kind) const = 0;

    /// As the session's.
    virtual NVKResult_24_8 getTAVGeometry(const CAEData::EntityReference& reference,
                                          NVKSmartPointer<TAV::ITAVGeometryInterface>& geometry) = 0;
};
using NVKIGeomCommonService = NVKSmartPointer<NVKIGeomCommonServiceInterface>;

/// The service "kyt.lumo.plugin.geometry.GeomPluginBusLogic".
class NVKIGeomPluginBusLogicInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIGeomPluginBusLogic";

    virtual NVKResult_24_8 getGeomSession(NVKIGeomSession& session) = 0;
};
using NVKIGeomPluginBusLogic = NVKSmartPointer<NVKIGeomPluginBusLogicInterface>;

} // namespace kyt::lumo::plugin::geometry
