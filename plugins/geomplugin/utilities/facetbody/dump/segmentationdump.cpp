/*
 * Logs the regions given to the mesh segmentation, each followed by the regions made of it, and
 * notes where the two do not add up. A flat output is first grouped under its origins by element
 * id and then passed to the overload that takes groups, which writes one block per origin into a
 * single log entry. Both overloads ask the setting first, so no text is built without it.
 */
#include "plugins/geomplugin/utilities/facetbody/dump/segmentationdump.h"

#include "platform/kernel/idindex.h"
#include "plugins/geomplugin/utilities/environment/geompluginenv.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"

#include <absl/container/flat_hash_map.h>

namespace kyt::lumo::plugin::geometry {

namespace {

bool isDumpWanted() {
    return GeomPluginEnv::instance()->getNonDeliverableBool(Setting::logFacetBodyInformation);
}

std::string listed(const std::string& heading, const NVKSequence<u64>& ids) {
    std::string text = '\n' + heading + '(' + std::to_string(ids.size()) + "): \n";
    for (const u64 id : ids)
        text += std::to_string(id) + ", ";
    return text;
}

std::string described(const wqn::MeshRegion& origin, const wqn::MeshRegionList& parts) {
    std::string text = "\n---------------------------------------------\n";
    text += listed("Origin face elementIds", origin.elementIds);

    const IdIndex originElements(origin.elementIds);
    std::size_t elementCount = 0;
    for (const wqn::MeshRegion& part : parts) {
        elementCount += part.elementIds.size();
        text += listed("New face elementIds", part.elementIds);

        // Works on a copy that shrinks to the ids the origin does not have; the part itself is
        // left as it was.
        NVKSequence<u64> strangers = part.elementIds;
        strangers.eraseIf([&](u64 element) { return originElements.contains(element); });
        if (!strangers.empty())
            text += listed("Invalid element which is in new face but not in origin face", strangers);
        if (part.boundaries.empty())
            text += "\nInvalid data. edge data is empty\n";
    }
    // Compares totals, not ids: parts of 6 and 3 elements against an origin of 10 give 9 and are
    // reported.
    if (elementCount != origin.elementIds.size())
        text += "\nInvalid data: New Face EleNumber is not equal to origin face elements size, some elements are loss "
                "in new face\n";
    return text;
}

} // namespace

void logWQNResult(const wqn::MeshRegionList& origin, const wqn::MeshRegionList& output) {
    if (!isDumpWanted())
        return;

    // An element listed by several origins counts for the last of them.
    absl::flat_hash_map<u64, std::size_t> originOfElement;
    for (std::size_t index = 0; index < origin.size(); ++index)
        for (const u64 element : origin[index].elementIds)
            originOfElement[element] = index;

    std::vector<wqn::MeshRegionList> grouped(origin.size());
    for (const wqn::MeshRegion& region : output) {
        if (region.elementIds.empty())
            continue;
        // The first element alone decides the group, which is why regions without elements are
        // skipped above.
        if (const auto found = originOfElement.find(region.elementIds.front()); found != originOfElement.end())
            grouped[found->second].push_back(region);
    }
    logWQNResult(origin, grouped);
}

void logWQNResult(const wqn::MeshRegionList& origin, const std::vector<wqn::MeshRegionList>& grouped) {
    if (!isDumpWanted())
        return;

    std::string text = "\nLog WQN input and output Data:\n";
    // An origin beyond the end of the groups is described as having no parts.
    for (std::size_t index = 0; index < origin.size(); ++index)
        text += described(origin[index], index < grouped.size() ? grouped[index] : wqn::MeshRegionList());
    GeomPluginErrorHandler::GetErrorHanlder().writeNVKLog(text, Severity::Information);
}

} // namespace kyt::lumo::plugin::geometry
