/*
 * Declares the session from which callers get the two tools and the import managers, and through
 * which they set the active part and follow the history. Apart from the import settings it keeps
 * no state of its own, but reads and changes the store.
 */
#pragma once

#include "host/geometrylayer/geometrystore.h"

namespace kyt::host {

struct ImportHistory;

/// The geometry layer's one session. A state that it saves is the store's last id at that time.
class LayerSession final : public NVKImplements<hrl::NVKIHRLSessionInterface> {
public:
    LayerSession(NVKSmartPointer<GeometryStore> store, hrl::HRLIQueryTool queryTool, hrl::HRLIModifyTool modifyTool);

    NVKResult_24_8 getQueryTool(hrl::HRLIQueryTool& tool) override;
    NVKResult_24_8 getModifyTool(hrl::HRLIModifyTool& tool) override;
    NVKResult_24_8 getActivePart(std::int32_t& partId) const override;
    NVKResult_24_8 setActivePart(std::int32_t partId) override;
    NVKResult_24_8 saveState(hrl::HRLOperation operation, std::int32_t& state) override;
    NVKResult_24_8 getChangedEntities(NVKSequence<hrl::HRLChangedEntity>& changes) const override;
    NVKResult_24_8 GetPersistentIDByVTKID(std::int32_t id, std::string& persistentId) const override;
    NVKResult_24_8 getEntityByPersistentId(const std::string& persistentId, hrl::NVKIVTKEntity& entity) const override;
    NVKResult_24_8 getDefaultImportOption(hrl::HRLImportOption& option) const override;
    NVKResult_24_8 setLoadCompleteTopology(bool complete) override;
    NVKResult_24_8
    createSelectiveImportManager(NVKSmartPointer<hrl::NVKIHRLSelectiveImportManagerInterface>& manager) override;

private:
    // Has to be the store that both tools work on, or their ids would mean other entities here.
    NVKSmartPointer<GeometryStore> m_store;
    hrl::HRLIQueryTool m_queryTool;
    hrl::HRLIModifyTool m_modifyTool;
    // Shared ownership, as it is handed to each import manager that the session makes.
    std::shared_ptr<ImportHistory> m_importHistory;
    bool m_loadCompleteTopology = true;
};

} // namespace kyt::host
