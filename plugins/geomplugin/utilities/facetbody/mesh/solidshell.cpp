/*
 * Gives each region of a solid mesh its skin, as surface facets with ids of their own. The passes
 * build on each other: regions that hold an element and its copy are refused, one `FacetMaker`
 * turns the shell faces of the regions into facets and fills the element tables, and only then can
 * the locations of the facets' nodes be read, the display data mapped and the surface mesh built.
 * A cancelled run returns success, with the later passes left out.
 */
#include "platform/meshutils/solidmeshshell.h"
#include "platform/persistence/pfwhelper.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/mesh/connectivity.h"
#include "plugins/geomplugin/utilities/facetbody/mesh/meshreading.h"

namespace kyt::lumo::plugin::geometry {
namespace {

/// Makes facets of the faces of solid elements. A face that two elements share gets one facet.
class FacetMaker {
public:
    /// `elementIndices` holds the display index of each element of `data`.
    FacetMaker(CAEData::MeshElementData data, const NVKSequence<u64>& elementIndices)
        : m_data(std::move(data)), m_elementIndices(elementIndices) {}

    /// The facets of those of the faces that are known, in their order. Stops early when `cancelled`.
    template <class Cancelled>
    NVKSequence<u64> facetsOf(const NVKSequence<jup::ShellFace>& shell, Cancelled cancelled) {
        m_facetByCorners.reserve(m_facetByCorners.size() + shell.size());
        NVKSequence<u64> facets;
        facets.reserve(shell.size());
        for (const jup::ShellFace& face : shell) {
            if (cancelled())
                break;
            if (const auto facet = facetOf(face))
                facets.push_back(*facet);
        }
        return facets;
    }

    // What has been made, facet by facet.
    NVKSequence<u64> ids;
    // Row i here and entry i of each list down to `displayKeys` belong to `ids[i]`, so a new facet
    // must be added to all of them, or the tables made from them no longer match.
    FlatRows<u64> corners;
    FlatRows<u64> allNodes;
    NVKSequence<Geom3DShellElement> origins;
    GeomElementFaces displayPlaces;
    NVKSequence<u64> displayKeys;

private:
    std::optional<u64> facetOf(const jup::ShellFace& shellFace) {
        // The position found among the display indices is used as a position in `m_data.elements`,
        // so both must have the same order and length.
        const IdIndex::Position position = m_elementIndices.find(shellFace.elementIndex);
        if (position == IdIndex::none)
            return std::nullopt;
        const CAEData::ElementStruct& element = m_data.elements[position];
        const std::span faces = CAEData::getPFWHelper().getFaces(element);
        const std::span nodes = nodesWithin(m_data, element);
        // `nodeAt` reads without a bounds check, so an element whose span is shorter than its node
        // count has to be turned away here.
        if (shellFace.faceNumber >= faces.size() || nodes.size() < element.nodeCount)
            return std::nullopt;

        const CAEData::ElementFace& face = faces[shellFace.faceNumber];
        const auto nodeAt = [nodes](std::size_t index) { return nodes[index]; };
        // Ids count up from 1. With four facets made, a new face gets 5; when the same corners
        // come again, from another region's shell, 5 is found and no row is added, so the facet
        // keeps the origin and the node order of the element met first.
        const auto [entry, isNew] = m_facetByCorners.try_emplace(faceKey<u64>(face.corners(), nodeAt), ids.size() + 1);
        if (isNew) {
            std::array<u64, std::tuple_size_v<decltype(face.localNodes)>> faceNodes{};
            std::ranges::transform(face.nodes(), faceNodes.begin(), nodeAt);
            ids.push_back(entry->second);
            // Relies on `face.nodes()` giving the corners first: of a quadratic triangle's six
            // nodes, three go to `corners` and all six to `allNodes`.
            corners.appendRow(std::span(faceNodes).first(face.cornerCount));
            allNodes.appendRow(std::span(faceNodes).first(face.nodeCount));
            origins.push_back({element.id, static_cast<std::int32_t>(face.type), shellFace.faceNumber});
            displayPlaces.push_back({static_cast<std::uint32_t>(shellFace.elementIndex), shellFace.faceNumber});
            displayKeys.push_back(displayPlaces.back().key());
        }
        return entry->second;
    }

    CAEData::MeshElementData m_data;
    IdIndex m_elementIndices;
    absl::flat_hash_map<std::array<u64, 4>, u64> m_facetByCorners;
};

NVKResult_24_8 reportNodesWithoutLocation(const NVKSequence<u64>& nodeIds) {
    std::string text = "There are some nodes which can't get location by spPFWMeshBody->getNodeStructs(): \n";
    for (const u64 node : nodeIds)
        text += std::to_string(node) + ", ";
    GeomPluginErrorHandler::GetErrorHanlder().writeNVKLog(text, Severity::Information);
    return makePluginErrorResult(MessageId::ShellNodesWithoutLocation);
}

/// Whether one of `regions` holds both an element and a copy of it.
bool holdsCopies(const NVKIGeometryMeshRegions& regions, std::span<const std::pair<u64, u64>> copies) {
    if (copies.empty())
        return false;
    constexpr std::size_t noRegion = std::numeric_limits<std::size_t>::max();
    absl::flat_hash_map<u64, std::size_t> regionOf;
    for (const auto& [original, copy] : copies) {
        regionOf.try_emplace(original, noRegion);
        regionOf.try_emplace(copy, noRegion);
    }
    for (std::size_t index = 0; index < regions.size(); ++index)
        if (regions[index])
            for (const u64 element : regions[index]->getElementIds())
                if (const auto entry = regionOf.find(element); entry != regionOf.end())
                    entry->second = index;
    return std::ranges::any_of(copies, [&](const std::pair<u64, u64>& pair) {
        const std::size_t region = regionOf[pair.first];
        // Two elements in no region would compare equal as well, hence the first test. For the
        // pair 7 and 12, region 2 for both gives true, and regions 0 and 2 give false.
        return region != noRegion && region == regionOf[pair.second];
    });
}

} // namespace

// Where a region holds an element twice, every face of it lies on two elements, so its skin would have a hole there,
// or be missing altogether: there is no right skin to make, and the mesh is refused for the reason.
NVKResult_24_8 GeomFacetBodyHelper::collect3DRegionShellData(const CAEData::IMeshBody& meshBody) {
    if (holdsCopies(m_regions.all(), copiesOfSolids(m_elementToElementFaces, m_elementFaceToElements)))
        return makePluginErrorResult(MessageId::MeshHasDuplicatedElements);
    // A cancelled run stops after the pass that saw it, and keeps the facets made so far.
    makeShellFacets(meshBody);
    if (m_cancelPoll.cancelled)
        return success();

    const NVKSequence<CAEData::NodeStruct> records = meshBody->getNodeStructs();
    // The mid-side nodes of a quadratic mesh need locations too; `m_elementToAllNodes` is empty
    // for a linear one, where the corners are all there is.
    const IdTable& facetNodes = m_elementToAllNodes.empty() ? m_elementToNodes : m_elementToAllNodes;
    NVKSequence<u64> missing;
    NodeLocations locations = readLocations(sortedUnique(facetNodes.rows.values()), records, missing);
    if (!missing.empty())
        return reportNodesWithoutLocation(missing);
    m_nodeLocations = std::move(locations);
    if (isCancelled(records.size()))
        return success();

    NVKSequence<u64> allNodeIds(records.size());
    std::ranges::transform(records, allNodeIds.writable().begin(), &CAEData::NodeStruct::id);
    mapDisplayMeshData(meshBody, IdIndex(std::move(allNodeIds)), {});
    if (isCancelled(records.size()))
        return success();
    m_surfaceMeshData = surfaceMeshOf(m_elementToNodes);
    return success();
}

// Fills the element tables even after a cancel, so that the shell ids already handed to regions
// can be looked up. Without the shell interface, or when indices and elements differ in number, it
// returns with nothing changed.
void GeomFacetBodyHelper::makeShellFacets(const CAEData::IMeshBody& meshBody) {
    const CAEData::MeshElementData data = meshBody->getMeshData();
    const auto shells = quietCast<jup::IGetSolidMeshShell>(getContinuousMeshByRef(m_cacheTarget));
    const NVKSequence<u64> elementIndices = meshBody->getElementIndices();
    if (!shells || elementIndices.size() != data.elements.size())
        return;

    FacetMaker maker(data, elementIndices);
    for (const MeshRegion& region : m_regions) {
        if (isCancelled())
            break;
        region->setShellElementIds(
            maker.facetsOf(shells->getShellFaces(region->getElementIds()), [this] { return isCancelled(); }));
    }

    const IdIndex facets(maker.ids);
    // One facet with mid-side nodes is enough: two six-node triangles and one of three nodes give
    // 15 values against 9.
    const bool quadratic = maker.allNodes.values().size() > maker.corners.values().size();
    setElements({facets, maker.corners}, quadratic ? IdTable{facets, maker.allNodes} : IdTable());
    m_elementToShellElement = {facets, maker.origins};
    m_elementToDisplayIndex = {facets, maker.displayPlaces};
    // A facet shared by two regions has one display place, that of the element met first, and just
    // that key leads back to it.
    m_displayIndexToElement = {IdIndex(maker.displayKeys), maker.ids};
}

} // namespace kyt::lumo::plugin::geometry
