/*
 * Divides faces along the kernel's segmentation and rebuilds the topology around the parts. Each
 * face becomes a region, and the parts that come back are traced to their region by their first
 * element and compared with its boundary, which leaves the dividing chains and the nodes that need
 * a vertex. Faces, regions, parts, chains and nodes share one index throughout. Until the last
 * check for a cancel, only the order of elements within the faces changes. Then the vertexes are
 * added, the divided faces replaced one at a time, and the edges and vertexes renewed once for
 * all.
 */
#include "platform/kernel/scopeexit.h"
#include "plugins/geomplugin/utilities/environment/geompluginenv.h"
#include "plugins/geomplugin/utilities/facetbody/dump/segmentationdump.h"
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/kernelexception.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"

namespace kyt::lumo::plugin::geometry {

namespace {

// `bySize` switches on curvature, element shape and planarity together with the splitting by size.
// The setting is read only if `bySize` is set, and both are needed for `sensitiveToSize`.
wqn::MeshSegmentationOption refinementOption(double featureAngle, double vertexAngle, bool bySize, int identifyOption) {
    return {.considerCurvature = bySize,
            .considerElementShape = bySize,
            .considerPlanarity = bySize,
            .featureAngle = featureAngle,
            .keepGivenBoundaries = true,
            .traceNewBoundaries = true,
            .vertexAngle = vertexAngle,
            .splitBySize = bySize,
            .minElementsPerRegion = identifyOption,
            .sensitiveToSize = bySize && GeomPluginEnv::instance()->getDeliverableBool(Setting::updateBySize)};
}

/// Sorts the elements of each face, and answers the faces that have any in the order of their smallest ones.
NVKIGeometryMeshFaces orderedByElements(const NVKIGeometryMeshFaces& faces) {
    // Faces with the elements {9, 4}, {} and {2, 7} give the keys (4, 0) and (2, 2), and so the
    // third face comes before the first.
    std::vector<std::pair<u64, std::size_t>> keys;
    keys.reserve(faces.size());
    for (std::size_t position = 0; position < faces.size(); ++position) {
        NVKSequence<u64> elementIds = faces[position]->getElementIds();
        // A face without elements is left out, and as `updateFaceByWQN` refills `m_faces` from
        // this list, it is not among the faces afterwards.
        if (elementIds.empty())
            continue;
        if (!std::ranges::is_sorted(elementIds)) {
            elementIds = sorted(std::move(elementIds));
            faces[position]->setElementIds(elementIds);
        }
        keys.emplace_back(elementIds.front(), position);
    }
    std::ranges::sort(keys);

    NVKIGeometryMeshFaces ordered;
    ordered.reserve(keys.size());
    for (const auto& key : keys)
        ordered.push_back(faces[key.second]);
    return ordered;
}

/// The kernel's output in a row for each of the `given` regions: that of the first one which holds the part's first
/// element. Nothing if a part lies in none of them.
std::optional<FlatRows<wqn::MeshRegion>> groupedByOrigin(const wqn::MeshRegionList& given,
                                                         const wqn::MeshRegionList& output) {
    NVKSequence<u64> firstElements;
    firstElements.reserve(output.size());
    for (const wqn::MeshRegion& region : output) {
        if (region.elementIds.empty())
            return std::nullopt;
        firstElements.push_back(region.elementIds.front());
    }
    // Only the first elements of the parts are indexed, so one walk over the regions finds all
    // origins without an index of every element.
    const IdIndex wanted(firstElements);
    std::vector<std::size_t> origins(output.size(), given.size());
    // The regions are walked backwards so that the first one holding an element writes last and
    // wins. A position that keeps `given.size()` was found in none.
    for (std::size_t origin = given.size(); origin-- > 0;)
        for (const u64 element : given[origin].elementIds)
            if (const auto position = wanted.find(element); position != IdIndex::none)
                origins[position] = origin;

    std::vector<std::size_t> originOfPart(output.size());
    for (std::size_t part = 0; part < output.size(); ++part) {
        // The origin is looked up by element and not by `part`, since parts that share their first
        // element share one position in the index.
        originOfPart[part] = origins[wanted.find(output[part].elementIds.front())];
        if (originOfPart[part] == given.size())
            return std::nullopt;
    }

    // The kernel answers the parts in the order of the regions, and then they stay where they are.
    if (std::ranges::is_sorted(originOfPart)) {
        // The counts are written one place further on and summed up to give where each row ends.
        // Parts of the regions 0, 0 and 2 out of three count 2, 0, 1, which makes the offsets 0,
        // 2, 2, 3 and leaves the row of region 1 empty.
        NVKSequence<FlatRows<wqn::MeshRegion>::Offset> offsets(given.size() + 1);
        const std::span ends = offsets.writable().subspan(1);
        for (const std::size_t origin : originOfPart)
            ++ends[origin];
        std::partial_sum(ends.begin(), ends.end(), ends.begin());
        return FlatRows<wqn::MeshRegion>(std::move(offsets), output);
    }
    return FlatRows<wqn::MeshRegion>::bucketed(given.size(), [&](auto put) {
        for (std::size_t part = 0; part < output.size(); ++part)
            put(originOfPart[part], output[part]);
    });
}

/// What is known of one face's edges and vertexes, to tell which of the kernel's chains bring something new.
class KnownBoundary {
public:
    // The seam of a circle goes into `m_chainNodes` but not into `m_endNodes`, so a new chain that
    // ends there still asks for a vertex.
    explicit KnownBoundary(const wqn::MeshRegionEdgeList& chains) {
        for (const NVKSequence<u64>& chain : chains) {
            addElementEdgesOf(chain);
            if (chain.size() > 2)
                m_chainNodes.insert(chain.begin(), chain.end());
            if (chain.size() == 1 || hasTwoEnds(chain))
                m_endNodes.insert({chain.front(), chain.back()});
        }
    }

    // With the circle {1, 2, 3, 1} given, the chain {2, 8, 1} is new and asks for vertexes at 2
    // and 1. Node 8 would not get one even as an end, because it lies on no given chain. The part
    // on the other side brings the same chain again, and then nothing is new. A chain of a single
    // node asks for a vertex unless that node is known as an end.
    void take(const NVKSequence<u64>& chain, wqn::MeshRegionEdgeList& newChains, NVKSequence<u64>& vertexNodes) {
        if (addElementEdgesOf(chain))
            newChains.push_back(chain);
        if (chain.size() == 1 || hasTwoEnds(chain))
            for (const u64 end : {chain.front(), chain.back()})
                if ((chain.size() == 1 || m_chainNodes.contains(end)) && m_endNodes.insert(end).second)
                    vertexNodes.push_back(end);
    }

private:
    /// Answers whether any was new. Nodes wouldn't tell, as a dividing chain may run only through known ones.
    bool addElementEdgesOf(const NVKSequence<u64>& chain) {
        // The set grows only by element edges not met before in either direction. One such edge is
        // enough for the whole chain to count as new.
        const std::size_t known = m_elementEdges.size();
        for (std::size_t next = 1; next < chain.size(); ++next)
            m_elementEdges.insert(GeometryElementEdge{chain[next - 1], chain[next]}.normalized());
        return m_elementEdges.size() > known;
    }

    // Holds the element edges of the given chains and of those taken since, normalized.
    absl::flat_hash_set<GeometryElementEdge> m_elementEdges;
    // The nodes of the given chains with more than two nodes. Chains taken later add none.
    absl::flat_hash_set<u64> m_chainNodes;
    // The ends of the given open chains, the single nodes, and the nodes already reported, so that
    // none is reported twice for a face.
    absl::flat_hash_set<u64> m_endNodes;
};

void findNews(const wqn::MeshRegion& given, std::span<const wqn::MeshRegion> parts, wqn::MeshRegionEdgeList& newChains,
              NVKSequence<u64>& vertexNodes) {
    // Most faces come back as they were.
    if (parts.size() == 1 && parts.front().boundaries == given.boundaries)
        return;
    // Each face starts afresh, so neighbours may report the same node. `addVertexesAtCorners`
    // drops such repeats.
    KnownBoundary known(given.boundaries);
    for (const wqn::MeshRegion& part : parts)
        for (const NVKSequence<u64>& chain : part.boundaries)
            known.take(chain, newChains, vertexNodes);
}

/// Answers for each of `regions` its parts, the chains that divide it, and the nodes that need a vertex.
NVKResult_24_8 splitMeshFacesByWQN(wqn::MeshSegmentationOption option, const wqn::SurfaceMeshData& mesh,
                                   const wqn::MeshRegionList& regions, FlatRows<wqn::MeshRegion>& parts,
                                   std::vector<wqn::MeshRegionEdgeList>& newChains,
                                   std::vector<NVKSequence<u64>>& vertexNodes) {
    if (regions.empty())
        return genericFailure();
    const auto kernel = meshKernel();
    if (!kernel)
        return genericFailure();

    // The kernel replaces the list it is given, and the regions are still needed to trace and
    // compare the parts.
    wqn::MeshRegionList output = regions;
    try {
        NVKResult_24_8 result = kernel->segment(mesh, option, output);
        logWQNResult(regions, output);
        if (result.isFailure())
            return result;
    } catch (const NVKUserException_24& exception) {
        logKernelException("splitMeshFacesByWQN", exception);
        return genericFailure();
    }

    auto grouped = groupedByOrigin(regions, output);
    // An answer with fewer parts than regions, or with a part of unknown origin, is refused as a
    // whole. The caller's lists are not filled until this has passed.
    if (output.size() < regions.size() || !grouped)
        return genericFailure();
    parts = std::move(*grouped);
    newChains.resize(regions.size());
    vertexNodes.resize(regions.size());
    for (std::size_t index = 0; index < regions.size(); ++index)
        findNews(regions[index], parts[index], newChains[index], vertexNodes[index]);
    return success();
}

} // namespace

NVKResult_24_8 GeomFacetBodyHelper::updateFaceByWQN(double featureAngle, double vertexAngle, bool updateBySize,
                                                    int identifyOption) {
    // Runs on every way out, also after a cancel or failure. `createNewEdges`, unlike
    // `createNewVertexes`, does not empty the index itself, so entries left here would still be
    // there for it.
    const ScopeExit dropIndex([this] { m_nodeToEdges.clear(); });
    const NVKIGeometryMeshFaces faces = orderedByElements(m_faces.all());
    wqn::MeshRegionList regions;
    regions.reserve(faces.size());
    for (const MeshFace& face : faces) {
        if (isCancelled())
            return genericFailure();
        regions.push_back(kernelRegionOf(face));
    }

    FlatRows<wqn::MeshRegion> parts;
    std::vector<wqn::MeshRegionEdgeList> newChains;
    std::vector<NVKSequence<u64>> vertexNodes;
    NVKResult_24_8 result =
        splitMeshFacesByWQN(refinementOption(featureAngle, vertexAngle, updateBySize, identifyOption),
                            m_surfaceMeshData, regions, parts, newChains, vertexNodes);
    if (result.isFailure() || !modelDisplayService())
        return result;
    // The last chance to stop, before anything changes.
    if (isCancelled(faces.size()))
        return genericFailure();

    NVKSequence<u64> corners;
    for (const NVKSequence<u64>& nodes : vertexNodes)
        corners.append(nodes);
    // The vertexes must exist before the faces are replaced, because `replaceFaceByKernelParts`
    // asks for a vertex at the start of a circular chain to tell whether the edge is closed.
    addVertexesAtCorners(corners);

    bool anyReplaced = false;
    m_faces.clear();
    m_faces.reserve(faces.size());
    for (std::size_t index = 0; index < faces.size(); ++index) {
        // A face is replaced only if it has several parts and a chain to divide them. Otherwise
        // the old face stays, though it may have gained vertexes.
        if (parts[index].size() > 1 && !newChains[index].empty()) {
            replaceFaceByKernelParts(faces[index], parts[index], newChains[index]);
            anyReplaced = true;
        } else {
            m_faces.push_back(faces[index]);
        }
    }
    if (anyReplaced)
        renewEdgesAndVertexes();
    return result;
}

wqn::MeshRegion GeomFacetBodyHelper::kernelRegionOf(const MeshFace& face) const {
    wqn::MeshRegion region{.elementIds = face->getElementIds()};
    // Elements without known nodes are kept from the kernel.
    region.elementIds.eraseIf([this](u64 element) { return !m_elementToNodes.contains(element); });
    const NVKSequence<NVKIGeometryMeshTopos> loops = face->getLoops();
    std::size_t chainCount = 0;
    for (const NVKIGeometryMeshTopos& loop : loops)
        chainCount += loop.size();
    region.boundaries.reserve(chainCount);
    for (const NVKIGeometryMeshTopos& loop : loops)
        for (const MeshTopo& child : loop)
            region.boundaries.push_back(child->getNodeIds());
    return region;
}

void GeomFacetBodyHelper::replaceFaceByKernelParts(const MeshFace& face, std::span<const wqn::MeshRegion> parts,
                                                   const wqn::MeshRegionEdgeList& newChains) {
    NVKUInt64SequenceSequence groups;
    groups.reserve(parts.size());
    for (const wqn::MeshRegion& part : parts)
        groups.push_back(part.elementIds);
    const NVKIGeometryMeshFaces newFaces = newFacesInPlaceOf(face, groups);
    m_faces.append(newFaces);

    // The old face holds the new edges while they are cut against its own, so that it gets their pieces.
    NVKIGeometryMeshTopos newEdges;
    // A chain gets into the list only with a new element edge, so it has at least two nodes, and
    // `front` and `back` are there to ask.
    for (const NVKSequence<u64>& chain : newChains) {
        const MeshEdge edge = newEdge(chain);
        if (!edge)
            continue;
        // A circle with a vertex at its seam starts and ends at that vertex and is not closed.
        edge->setClosed(chain.front() == chain.back() && !m_nodeToVertex.contains(chain.front()));
        edge->setParents({face});
        newEdges.push_back(edge);
    }
    face->addLoop(newEdges);
    traverseCommonEdge(face->getChildEdges());

    handChildrenToParts(face, newFaces);
}

void GeomFacetBodyHelper::handChildrenToParts(const MeshFace& face, const NVKIGeometryMeshFaces& parts) {
    // All parts are entered beforehand, which makes a failed lookup mean another face, and lets a
    // part without children be found too.
    absl::flat_hash_map<int, NVKIGeometryMeshTopos> childrenOfPart;
    for (const MeshFace& part : parts)
        childrenOfPart.try_emplace(part->getId());

    // Gives `child` to the part that holds `element`. False if that lies in another face.
    const auto hand = [&](const auto& child, u64 element) {
        const auto part = childrenOfPart.find(m_elementToFace[element]);
        if (part == childrenOfPart.end())
            return false;
        // Both elements beside an edge may lie in the same part. A child is handed out in one go,
        // so a repeat can only be the last entry.
        if (part->second.empty() || part->second.back() != child)
            part->second.push_back(child);
        child->addParent(getFace(part->first));
        return true;
    };

    for (const MeshTopo& child : face->getChildren()) {
        const NVKSequence<u64> nodes = child->getNodeIds();
        // An edge goes to the parts on both of its sides. Only the elements at its first element
        // edge are asked, so it must have been cut wherever the part beside it changes, which is
        // why the cutting comes before this.
        if (const auto edge = quietCast<MeshEdge>(child)) {
            edge->removeParent(face);
            if (nodes.size() > 1)
                for (const u64 element : m_edgeToElements[{nodes[0], nodes[1]}])
                    hand(edge, element);
        } else if (const auto vertex = quietCast<MeshVertex>(child)) {
            vertex->removeParent(face);
            // A vertex goes to one part only, the first found among the elements around it.
            // Elements of other faces are passed over.
            for (const u64 element : m_nodeToElements[vertex->getNodeId()])
                if (hand(vertex, element))
                    break;
        }
    }
    for (const MeshFace& part : parts)
        identifyFaceTopo(part, true, childrenOfPart[part->getId()]);
}

void GeomFacetBodyHelper::renewEdgesAndVertexes() {
    // Faces that pass through each other may have been divided along the same line.
    collectAllEdgesUnderFaces();
    // Needs the edges of the new faces, hence the collection before it. The cutting changes which
    // edges lie under the faces, so they are collected once more before the vertexes and the
    // internal flags are worked out from them.
    traverseCommonEdge(getEdges());
    collectAllEdgesUnderFaces();
    traverseVertexs();

    // An edge that lay inside a face may now run between two of its parts.
    for (const MeshEdge& edge : m_edges)
        if (edge->isInternal())
            renewInternalFlags(edge);
}

} // namespace kyt::lumo::plugin::geometry
