#include "host/display/displaydatamanager.h"

#include "host/appfw/selectionchange.h"
#include "host/kernel/faults.h"

#include <fstream>

namespace kyt::host {
namespace {

/// Marker indices count from 1: the built-in shapes first, then the registered ones.
constexpr unsigned indexOf(ddm::MarkerShape shape) {
    return static_cast<unsigned>(shape) + 1;
}
constexpr unsigned firstCustomMarker = indexOf(ddm::MarkerShape::Sphere) + 1;

/// The corners of the triangles of an STL file in text form. None if it can't be read.
std::vector<NVKFloat3DPoint> readTriangleCorners(const std::string& path) {
    std::ifstream file(path);
    file.imbue(std::locale::classic());
    std::vector<NVKFloat3DPoint> corners;
    for (std::string word; file >> word;) {
        if (word != "vertex")
            continue;
        NVKFloat3DPoint& corner = corners.emplace_back();
        if (!(file >> corner.x >> corner.y >> corner.z))
            return {};
    }
    if (corners.size() % 3 != 0)
        return {};
    return corners;
}

} // namespace

DisplayDataManager::DisplayDataManager(NVKSmartPointer<PickFilterManager> pickFilters, ddm::NVKISnapBox snapBox)
    : m_pickFilters(std::move(pickFilters)), m_snapBox(std::move(snapBox)) {
    using enum ddm::AttributesKind;
    for (const ddm::AttributesKind kind : {Surfaces, Curves, Markers, Highlights})
        m_attributes.emplace(kind, makeService<DisplayAttributes>());
}

ddm::highlightEntitySequence DisplayDataManager::highlights(ddm::HighlightType type) const {
    const auto found = m_highlights.find(type);
    if (found == m_highlights.end())
        return {};
    ddm::highlightEntitySequence records;
    std::map<decltype(keyOfReference({})), std::size_t> positions;
    for (const auto& [entity, index] : found->second) {
        const auto [position, isNew] = positions.emplace(keyOfReference(entity), records.size());
        if (isNew)
            records.push_back({entity, {}});
        records.writableAt(position->second).subIdxSeq.push_back(index);
    }
    return records;
}

const DisplayDataManager::CustomMarker* DisplayDataManager::customMarker(unsigned markerIndex) const {
    if (markerIndex < firstCustomMarker || markerIndex - firstCustomMarker >= m_customMarkers.size())
        return nullptr;
    return &m_customMarkers[markerIndex - firstCustomMarker];
}

void DisplayDataManager::onEvent(const Framework::NVKEvent& event) {
    if (event.eventId == ddm::enableSelectionMessagesEvent)
        event.data.extract(m_sendsSelectionMessages);
}

void DisplayDataManager::shutDown() {
    m_viewport.reset();
    m_highlights.clear();
}

NVKResult_24_8 DisplayDataManager::getCurrentViewport(ddm::NVKIDisplayViewportAdapter& viewport) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    viewport = m_viewport;
    return successIf(viewport.isSmartPointerSet());
}

NVKResult_24_8 DisplayDataManager::getSnapBox(ddm::NVKISnapBox& snapBox) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    snapBox = m_snapBox;
    return success();
}

NVKResult_24_8 DisplayDataManager::get3DAttributesAdapter(ddm::AttributesKind kind,
                                                          ddm::NVKI3DAttributesAdapter& adapter) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const auto found = m_attributes.find(kind);
    if (found == m_attributes.end())
        return genericFailure();
    adapter = found->second;
    return success();
}

NVKResult_24_8 DisplayDataManager::getMarkerIndex(ddm::MarkerShape shape, unsigned& markerIndex) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (shape < ddm::MarkerShape::Dot || shape > ddm::MarkerShape::Sphere)
        return genericFailure();
    markerIndex = indexOf(shape);
    return success();
}

NVKResult_24_8 DisplayDataManager::registerMarkerShape(const std::string& name, const std::string& path,
                                                       unsigned& markerIndex) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    auto marker = std::ranges::find(m_customMarkers, name, &CustomMarker::name);
    if (marker == m_customMarkers.end()) {
        auto corners = readTriangleCorners(path);
        if (corners.empty())
            return genericFailure();
        marker = m_customMarkers.insert(marker, {name, path, std::move(corners)});
    }
    markerIndex = firstCustomMarker + static_cast<unsigned>(marker - m_customMarkers.begin());
    return success();
}

NVKResult_24_8 DisplayDataManager::highlightSubEntities(ddm::HighlightType type, lumo::appfw::SelectionChangeMode mode,
                                                        const ddm::highlightEntitySequence& subEntities) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (m_disabledHighlightTypes.contains(type))
        return genericFailure();
    NVKSequence<SubEntity> given;
    for (const auto& [entity, indices] : subEntities)
        for (const unsigned index : indices)
            given.push_back({entity, index});

    NVKSequence<SubEntity>& highlighted = m_highlights[type];
    highlighted = changedSelection(highlighted, mode, given, [](const SubEntity& sub) {
        return std::pair(keyOfReference(sub.entity), sub.index);
    });
    return success();
}

NVKResult_24_8 DisplayDataManager::cleanHighlightTypes(const ddm::HighlightTypeSequence& types) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    for (const ddm::HighlightType type : types)
        m_highlights.erase(type);
    return success();
}

NVKResult_24_8 DisplayDataManager::disableHighlightFor(ddm::HighlightType type, bool disable) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (disable) {
        m_disabledHighlightTypes.insert(type);
        m_highlights.erase(type);
    } else {
        m_disabledHighlightTypes.erase(type);
    }
    return success();
}

NVKResult_24_8 DisplayDataManager::setEmptyPickFilter() {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_pickFilters->makeNothingPickable();
    return success();
}

} // namespace kyt::host
