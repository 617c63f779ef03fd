/*
 * Carries what the object model has put on application regions over to the topology of the facet
 * body. For each kind of object a method walks the regions of the source, finds the object, enters
 * a link to it in a fresh AttributeMarks, and marks elements, edges or nodes with the link's key.
 * The marks are applied once, after the last region: pressures to faces, the rest together with
 * the pending topology. Keys are object ids for pressures and direct loads and running numbers
 * elsewhere, and one AttributeMarks holds only one of the two sorts.
 */
#include "platform/kernel/scopeexit.h"
#include "plugins/geomplugin/utilities/facetbody/attributes/attributemarks.h"
#include "plugins/geomplugin/utilities/facetbody/attributes/attributesource.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

// Pressures, constraints, point masses, enforced motions, forces, moments and node ties.
namespace kyt::lumo::plugin::geometry {
namespace {

using TAV::LoadType;
using TAV::RegionType;

template <class Handle>
bool isActive(const Handle& object) {
    return object && object->getActiveState() != TAV::ActiveState::Inactive;
}

/// The active load of that type which `apply` applies, or null.
TAV::ITAVModelLoadEvent loadOf(const TAV::ITAVObject& apply, LoadType type) {
    // Only the first related load event counts. If it is inactive, has no definition set or is of
    // another type, the answer is null and no further one is tried.
    const auto load = firstRelated<TAV::ITAVModelLoadEvent>(apply, TAV::loadEventTypeName);
    const TAV::ITAVLoadDefinitionSet definition = isActive(load) ? load->getLoadDefinitionSet() : nullptr;
    return definition && definition->getLoadType() == type ? load : nullptr;
}

/// The first thing that `appliedBy` finds for one of the region's apply objects, or null.
template <class AppliedBy>
TAV::ITAVObject firstApplied(const TAV::ITAVApplicationRegion& region, const UnicodeString& applyTypeName,
                             AppliedBy appliedBy) {
    // A null apply object is passed over here, because the lookups of identifyConstraint and
    // identifyLoadRemoteRegions call `apply->isDeleted()` without a test of their own. The first
    // hit ends the search.
    for (const TAV::ITAVObject& apply : region->getRelatedObjects(applyTypeName))
        if (TAV::ITAVObject applied = apply ? TAV::ITAVObject(appliedBy(apply)) : nullptr)
            return applied;
    return nullptr;
}

bool isCarried(const TAV::ITAVDiscreteTieContainer& container, const TAV::TieDefinition& tie) {
    return container->getTieType(tie.index) == TAV::TieType::Rigid &&
           container->getTieConnections(tie.index).size() < 2;
}

/// The nodes or the elements of one part of a region of parts.
NVKSequence<u64> idsOfPart(const TAV::ITAVApplicationRegion& region, std::int32_t part) {
    // The active part is state of the region itself, seen by its other users too. The guard reads
    // the former part before the switch and puts it back once the ids for the answer are fetched,
    // also when a getter throws.
    const ScopeExit restore([&region, active = region->getActivePart()] { region->setActivePart(active); });
    region->setActivePart(part);
    return region->getRegionType() == RegionType::NodeParts ? region->getNodeIds() : region->getElementIds();
}

// Numbers run from 1: with two links in, the next key is 3. They stay unique only while links
// enter this way alone and none is removed, so object ids must not go into the same marks.
AttributeMarks::Key enterNext(AttributeMarks& marks, GeometryMeshAssoAttrData link) {
    const AttributeMarks::Key key = marks.links.size() + 1;
    marks.links[key] = std::move(link);
    return key;
}

} // namespace

// Gives the ids under which this helper knows the region's elements. Without solids these are the
// region's own; on a solid mesh, surface elements are converted and element faces are looked up by
// their corner nodes.
NVKSequence<u64>
GeomFacetBodyHelper::getRegionAssociatedLocalElementId(const TAV::ITAVApplicationRegion& region) const {
    if (!region)
        return {};
    if (!is3DMesh())
        return region->getElementIds();
    if (region->getRegionType() == RegionType::SurfaceElements)
        return convertSurfaceMeshElementIdsToLocalElementIds(region->getElementIds());

    // The nodes of all faces lie in one flat list, corners first within each face, and `offset` is
    // where the present face starts. A triangle followed by a quadrilateral has its corners at 0
    // to 2 and the other at 3 to 6; with mid-side nodes the triangle takes six places, which moves
    // the second face to 6.
    const NVKSequence<u64> nodeIds = region->getElementFaceNodeIds();
    NVKSequence<u64> facets;
    std::size_t offset = 0;
    for (const TAV::ElementFaceShape shape : region->getElementFaceShapes()) {
        using enum TAV::ElementFaceShape;
        const std::size_t corners = shape == Quadrilateral4 || shape == Quadrilateral8 ? 4 : 3;
        if (offset + corners > nodeIds.size())
            break;
        facets.push_back(getSharedElementIdByNodeIds({nodeIds.data() + offset, corners}));
        offset += m_edgeToMidNode.empty() ? corners : 2 * corners;
    }
    return facets;
}

void GeomFacetBodyHelper::identifyPressureLoad(const AttributeSource& source) {
    AttributeMarks marks;
    for (const TAV::ITAVApplicationRegion& region : source.regions()) {
        const TAV::ITAVObject load = firstApplied(region, TAV::applyLoadTypeName,
                                                  [](const auto& apply) { return loadOf(apply, LoadType::Pressure); });
        const NVKSequence<u64> elementIds = load ? getRegionAssociatedLocalElementId(region) : NVKSequence<u64>();
        if (elementIds.empty())
            continue;
        marks.links[load->getObjectId()] = initAssoAttr(load, 0, 0);
        marks.markElements(elementIds, load->getObjectId());
        noteCarried(region);
    }
    // An element on several regions gets its keys in the order of the regions. They are sorted
    // before the faces are worked out, so that loads 9 and 7 on one element match 7 and 9 on its
    // neighbour.
    marks.sortElementKeys();
    applyMarksToFaces(marks);
}

void GeomFacetBodyHelper::identifyConstraint(const AttributeSource& source, PendingTopos& pending) {
    const auto constraintOf = [](const TAV::ITAVObject& apply) {
        const auto constraint = firstRelated<TAV::ITAVModelConstraintEvent>(apply, TAV::constraintEventTypeName);
        return !apply->isDeleted() && isActive(constraint) ? constraint : nullptr;
    };
    AppliedToNodes constraints;
    for (const TAV::ITAVApplicationRegion& region : source.regions())
        if (region->getRegionType() == RegionType::Nodes)
            constraints.emplace_back(region, firstApplied(region, TAV::applyConstraintTypeName, constraintOf));
    // The order of the regions decides the keys that enterNext gives out, so it is fixed here by
    // the regions themselves.
    std::ranges::stable_sort(constraints, TAVCompare(), &AppliedToNodes::value_type::first);
    identifyNodeRegionsToFaceEdgeVertex(constraints, pending);
}

void GeomFacetBodyHelper::identifyPointMass(const AttributeSource& source, PendingTopos& pending) {
    AppliedToNodes masses;
    for (const TAV::ITAVApplicationRegion& region : source.regions())
        if (const auto mass = firstRelated<TAV::ITAVPointMassInertia>(region, TAV::pointMassTypeName); isActive(mass))
            masses.emplace_back(region, mass);
    std::ranges::stable_sort(masses, TAVCompare(), &AppliedToNodes::value_type::first);
    identifyNodeRegionsToFaceEdgeVertex(masses, pending);
}

void GeomFacetBodyHelper::identifyNodeRegionsToFaceEdgeVertex(const AppliedToNodes& applied, PendingTopos& pending) {
    AttributeMarks marks;
    for (const auto& [region, object] : applied) {
        const NVKSequence<u64> nodeIds = object ? region->getNodeIds() : NVKSequence<u64>();
        if (nodeIds.empty())
            continue;
        noteCarried(region);
        // Each region has a key of its own, even where two carry the same object, and is looked at
        // alone: an element with its corners split between two regions is covered by neither.
        markNodeSet(nodeIds, enterNext(marks, initAssoAttr(object, 0, 0)), marks);
    }
    applyMarks(marks, pending);
}

void GeomFacetBodyHelper::identifyEnforceMotion(const AttributeSource& source, PendingTopos& pending) {
    // The remote mode tells the two passes apart, so neither takes a load of the other. Remote
    // loads go on the faces and edges that their nodes cover, direct ones on single nodes.
    identifyLoadRemoteRegions(source, LoadType::EnforcedMotion, pending);
    identifyDirectLoads(source, LoadType::EnforcedMotion, pending);
}

void GeomFacetBodyHelper::identifyForceMoment(const AttributeSource& source, PendingTopos& pending) {
    identifyLoadRemoteRegions(source, LoadType::ForceMoment, pending);
    identifyDirectLoads(source, LoadType::ForceMoment, pending);
}

void GeomFacetBodyHelper::identifyLoadRemoteRegions(const AttributeSource& source, LoadType type,
                                                    PendingTopos& pending) {
    const auto remoteLoadOf = [type](const TAV::ITAVObject& apply) {
        const TAV::ITAVModelLoadEvent load = apply->isDeleted() ? nullptr : loadOf(apply, type);
        return load && load->getRemoteMode() == TAV::RemoteMode::Remote ? load : nullptr;
    };
    AppliedToNodes loads;
    for (const TAV::ITAVApplicationRegion& region : source.regions())
        if (region->getRegionType() == RegionType::Nodes)
            loads.emplace_back(region, firstApplied(region, TAV::applyLoadTypeName, remoteLoadOf));
    identifyNodeRegionsToFaceEdgeVertex(loads, pending);
}

void GeomFacetBodyHelper::identifyDirectLoads(const AttributeSource& source, LoadType type, PendingTopos& pending) {
    AttributeMarks marks;
    for (const TAV::ITAVApplicationRegion& region : source.regions()) {
        if (region->getRegionType() != RegionType::Nodes)
            continue;
        for (const TAV::ITAVObject& apply : region->getRelatedObjects(TAV::applyLoadTypeName)) {
            const TAV::ITAVModelLoadEvent load = loadOf(apply, type);
            if (!load || load->getRemoteMode() != TAV::RemoteMode::Direct || region->getNodeIds().empty())
                continue;
            marks.links[load->getObjectId()] = initAssoAttr(load, 0, 0);
            // Mid-side nodes are left out and markNodeSet is bypassed: a load on the three corners
            // of a triangle gives three marked nodes and no face.
            for (const u64 node : region->getNodeIds())
                if (!isQuadraticMeshMidNode(node))
                    marks.markNode(node, load->getObjectId());
            noteCarried(region);
        }
    }
    applyMarks(marks, pending);
}

void GeomFacetBodyHelper::identifyNodeTie(const AttributeSource& source, PendingTopos& pending) {
    // Takes the place of a side id in the link, to tell the tie's own node from its sides.
    constexpr std::int32_t ownNode = -1;
    AttributeMarks marks;
    for (const TAV::ITAVApplicationRegion& region : source.regions()) {
        const auto container = firstRelated<TAV::ITAVDiscreteTieContainer>(region, TAV::tieContainerTypeName);
        if (!container || container->isDeleted())
            continue;
        for (const TAV::TieDefinition& tie : container->getTies()) {
            if (!isCarried(container, tie))
                continue;
            // The region may be a side of this tie. The search goes on either way, since it can
            // also be a side of later ties or the own region of one.
            if (!region->isEqual(tie.ownRegion)) {
                markTieSide(source, region, container, tie, marks);
                continue;
            }
            if (region->getRegionType() == RegionType::Nodes && region->getNodeIds().size() == 1)
                marks.markNode(region->getNodeIds().front(), enterNext(marks, {container, tie.index, ownNode}));
            break;
        }
    }
    applyMarks(marks, pending);
}

void GeomFacetBodyHelper::markTieSide(const AttributeSource& source, const TAV::ITAVApplicationRegion& region,
                                      const TAV::ITAVDiscreteTieContainer& container, const TAV::TieDefinition& tie,
                                      AttributeMarks& marks) {
    const RegionType type = region->getRegionType();
    if (type != RegionType::NodeParts && type != RegionType::ElementParts)
        return;
    // `sideIds` and `partIndexes` run in parallel, and the shorter one limits the walk. With sides
    // 4 and 5 on parts 0 and 1 of this region, an empty part 0 leads on to side 5, which is marked
    // with the ids of part 1.
    for (std::size_t side = 0; side < std::min(tie.sideIds.size(), tie.partIndexes.size()); ++side) {
        if (!region->isEqual(container->getSideRegion(tie.sideIds[side])))
            return;
        const NVKSequence<u64> ids = idsOfPart(region, tie.partIndexes[side]);
        if (ids.empty())
            continue;
        noteCarried(region);
        const AttributeMarks::Key key = enterNext(marks, {container, tie.index, tie.sideIds[side]});
        if (type == RegionType::NodeParts)
            markNodeSet(ids, key, marks);
        else
            markElementSet(source, ids, key, marks);
        return;
    }
}

} // namespace kyt::lumo::plugin::geometry
