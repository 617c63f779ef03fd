#pragma once

#include "platform/geometrylayer/modifytool.h"
#include "platform/geometrylayer/querytool.h"

namespace kyt::lumo::hrl {

struct HRLImportOption;
class NVKIHRLSelectiveImportManagerInterface;

/// What an operation did to one entity. The side on which the entity doesn't exist has the id 0.
struct HRLChangedEntity {
    std::int32_t idBefore = 0;
    VTKEntityType typeBefore = VTKEntityType::Unknown;
    std::int32_t idAfter = 0;
    VTKEntityType typeAfter = VTKEntityType::Unknown;
};

/// The operations that a session's history tells apart.
enum class HRLOperation : std::int32_t { CreateFacetBody = 78 };

/// The geometry of one open model.
class NVKIHRLSessionInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIHRLSession";

    virtual NVKResult_24_8 getQueryTool(HRLIQueryTool& tool) = 0;
    virtual NVKResult_24_8 getModifyTool(HRLIModifyTool& tool) = 0;

    /// The part that new bodies go to; 0 stands for none.
    virtual NVKResult_24_8 getActivePart(std::int32_t& partId) const = 0;
    virtual NVKResult_24_8 setActivePart(std::int32_t partId) = 0;

    /// Starts `operation`, and gives a mark of the state before it.
    virtual NVKResult_24_8 saveState(HRLOperation operation, std::int32_t& state) = 0;

    /// What changed since the last operation started.
    virtual NVKResult_24_8 getChangedEntities(NVKSequence<HRLChangedEntity>& changes) const = 0;

    /// Both fail, and leave their answer alone, for an entity that the session doesn't know.
    virtual NVKResult_24_8 GetPersistentIDByVTKID(std::int32_t id, std::string& persistentId) const = 0;
    virtual NVKResult_24_8 getEntityByPersistentId(const std::string& persistentId, NVKIVTKEntity& entity) const = 0;

    virtual NVKResult_24_8 getDefaultImportOption(HRLImportOption& option) const = 0;

    /// Holds for the managers that are made from now on.
    virtual NVKResult_24_8 setLoadCompleteTopology(bool complete) = 0;
    virtual NVKResult_24_8
    createSelectiveImportManager(NVKSmartPointer<NVKIHRLSelectiveImportManagerInterface>& manager) = 0;
};
using NVKIHRLSession = NVKSmartPointer<NVKIHRLSessionInterface>;

/// The service "kyt.lumo.hrl.HRLMain".
class NVKIHRLServerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIHRLServer";

    virtual NVKResult_24_8 getActiveSession(NVKIHRLSession& session) = 0;
};
using NVKIHRLServer = NVKSmartPointer<NVKIHRLServerInterface>;

} // namespace kyt::lumo::hrl
