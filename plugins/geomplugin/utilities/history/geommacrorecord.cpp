#include "plugins/geomplugin/utilities/history/geommacrorecord.h"

#include "platform/kernel/scopeexit.h"
#include "plugins/geomplugin/utilities/environment/pluginaccess.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

#include <absl/container/flat_hash_set.h>

namespace kyt::lumo::plugin::geometry {

std::map<std::string, GeomMacroRecord*> GeomMacroRecord::m_gmrlist;
bool GeomMacroRecord::sm_bIsMacroWaiting = false;
UnicodeString GeomMacroRecord::sm_ustrModelScriptObjId;

namespace {

/// 0 for a kind that is never reported.
unsigned short resultFlagOf(hrl::VTKEntityType type) {
    using enum hrl::VTKEntityType;
    return type >= Body && type <= GeneralBody ? GeomMacroRecord::ResultBody
           : type == Face                      ? GeomMacroRecord::ResultFace
           : type == Edge                      ? GeomMacroRecord::ResultEdge
           : type == Vertex                    ? GeomMacroRecord::ResultVertex
                                               : 0;
}

} // namespace

GeomMacroRecord::GeomMacroRecord()
    : m_spFrameworkAccess(quietCast<appfw::IFrameworkAccess>(GeomServiceUtility::getAppExecutive())),
      m_spUnits(quietCast<appfw::IUnits>(GeomServiceUtility::getUnits())) {
    if (m_spFrameworkAccess) {
        m_spCmdRecordManager = m_spFrameworkAccess->getCmdRecordManager();
        m_spCmdProcessor = m_spFrameworkAccess->getCmdProcessor();
        sm_ustrModelScriptObjId.remove();
    }
}

void GeomMacroRecord::RegistCmd(std::string name, GeomMacroRecord* recorder) {
    m_gmrlist.try_emplace(std::move(name), recorder);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): callers are built against the name by value
GeomMacroRecord* GeomMacroRecord::FindGMR(std::string name) {
    const auto found = m_gmrlist.find(name);
    return found != m_gmrlist.end() ? found->second : nullptr;
}

void GeomMacroRecord::RemoveAllSketchCmd() {
    std::erase_if(m_gmrlist, [](const auto& entry) { return entry.first.find("Sketch") != std::string::npos; });
}

bool GeomMacroRecord::isRecording() const {
    return m_spCmdRecordManager && m_spCmdRecordManager->isRecording();
}

NVKResult_24_8 GeomMacroRecord::customizeBlankPrefix(int blanks) {
    return isRecording() ? m_spCmdRecordManager->customizeBlankPrefix(blanks) : success();
}

void GeomMacroRecord::startRecordCommand(MacroObjectType) {
    m_ustrCommandRecord.remove();
}

UnicodeString GeomMacroRecord::getCommandRecord() {
    return std::exchange(m_ustrCommandRecord, {});
}

NVKResult_24_8 GeomMacroRecord::writeRecordToScript() {
    const UnicodeString text = isRecording() ? getCommandRecord() : UnicodeString();
    return text.isEmpty() ? success() : m_spCmdRecordManager->writeScript(text, true);
}

NVKResult_24_8 GeomMacroRecord::RecordImpl(const appfw::CmdParameters& parameters) {
    if (sm_bIsMacroWaiting)
        return success();
    if (!m_spFrameworkAccess || !m_spCmdRecordManager || !m_spCmdProcessor)
        return genericFailure();

    appfw::CmdRequest request{.identity = {PluginId::geometry, GetCmdName()}, .parameters = parameters};
    request.options = m_spCmdProcessor->getCommandOptions(request.identity);
    m_spCmdRecordCache.reset();
    return m_spCmdRecordManager->recordCommand(request, m_spCmdRecordCache);
}

NVKResult_24_8 GeomMacroRecord::WriteToPythonFile() {
    if (sm_bIsMacroWaiting)
        return success();
    const appfw::ICmdRecordCache cache = replaceCache(nullptr);
    return cache ? cache->write() : genericFailure();
}

appfw::ICmdRecordCache GeomMacroRecord::replaceCache(const appfw::ICmdRecordCache& cache) {
    return std::exchange(m_spCmdRecordCache, appfw::ICmdRecordCache(cache));
}

NVKResult_24_8 GeomMacroRecord::Replay(const appfw::CmdParameters&) {
    return genericFailure();
}

NVKResult_24_8 GeomMacroRecord::ReplayMacro(const appfw::CmdParameters& parameters) {
    m_bIsPlayingMacro = true;
    const ScopeExit stop([this] { m_bIsPlayingMacro = false; });
    return Replay(parameters);
}

NVKIGeomSession GeomMacroRecord::getGeomSession() const {
    return Utility::activeGeomSession();
}

hrl::HRLIQueryTool GeomMacroRecord::getHRLQueryTool() const {
    const NVKIGeomSession session = getGeomSession();
    hrl::HRLIQueryTool tool;
    return session && session->getQueryTool(tool).isOk() ? tool : nullptr;
}

void GeomMacroRecord::retrieveResultEntityVtkIds(unsigned short flags, NVKSequence<int>& ids) const {
    ids.clear();
    hrl::NVKIHRLSession layer;
    if (const NVKIGeomSession session = getGeomSession())
        session->getHRLSession(layer);
    NVKSequence<hrl::HRLChangedEntity> changes;
    if (!layer || layer->getChangedEntities(changes).isFailure())
        return;

    absl::flat_hash_set<int> seen;
    const auto report = [&](int id, hrl::VTKEntityType type) {
        if ((flags & resultFlagOf(type)) && seen.insert(id).second)
            ids.push_back(id);
    };
    for (const hrl::HRLChangedEntity& change : changes) {
        if (change.idBefore == 0 ? (flags & ResultCreated) != 0 : change.idAfter != 0)
            report(change.idAfter, change.typeAfter);
        else if (change.idAfter == 0 && (flags & ResultDeleted))
            report(change.idBefore, change.typeBefore);
    }
}

} // namespace kyt::lumo::plugin::geometry
