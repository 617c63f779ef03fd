/*
 * Collects the names of attributes that would be lost if edges, vertices or faces were removed or
 * merged. Each check adds to the caller's `names` and answers whether it found any, and none of
 * them changes the mesh. A face check runs the edge checks for the edges between both faces; an
 * edge check goes on to the vertices that would vanish with the edge, and from there to the two
 * edges that would then be joined. Objects are sorted into kinds by casting, and those of no known
 * kind are passed over.
 */
#include "platform/objectmodel/loads.h"
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/topopredicates.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using enum AttributeNames::Kind;

// Empty for a load without a definition and for load types that have no kind here, so such loads
// are not reported.
std::optional<AttributeNames::Kind> kindOfLoad(const TAV::ITAVModelLoadEvent& load) {
    const TAV::ITAVLoadDefinitionSet definition = load->getLoadDefinitionSet();
    if (!definition)
        return std::nullopt;
    switch (definition->getLoadType()) {
    case TAV::LoadType::ForceMoment:
        return ForcesAndMoments;
    case TAV::LoadType::EnforcedMotion:
        return EnforcedMotions;
    case TAV::LoadType::Pressure:
    case TAV::LoadType::Traction:
        return Pressures;
    }
    return std::nullopt;
}

std::optional<AttributeNames::Kind> kindOf(const TAV::ITAVObject& object) {
    if (quietCast<TAV::ITAVShellSectionProperty>(object))
        return ShellSections;
    if (quietCast<TAV::ITAVGravityLoad>(object))
        return GravityLoads;
    if (quietCast<TAV::ITAVModelConstraintEvent>(object))
        return Constraints;
    if (quietCast<TAV::ITAVMaterial>(object) || quietCast<TAV::ITAVBeamSpan>(object))
        return Materials;
    if (quietCast<TAV::ITAVNodeTie>(object))
        return Ties;
    const auto load = quietCast<TAV::ITAVModelLoadEvent>(object);
    return load ? kindOfLoad(load) : std::nullopt;
}

AttributeNames namesOf(const MeshTopo& topo) {
    AttributeNames names;
    for (const GeometryMeshAssoAttrData& link : topo->getAttributes()) {
        // A container is linked once per tie, with `link.kind` telling which, so the name is asked
        // for by that and is not the container's own.
        if (const auto container = quietCast<TAV::ITAVDiscreteTieContainer>(link.object))
            names[Ties].insert(container->getTieName(link.kind));
        else if (const auto kind = kindOf(link.object))
            names[*kind].insert(link.object->getName());
    }
    return names;
}

/// Answers whether `source` holds any.
bool mergeWarningNames(AttributeNames& target, const AttributeNames& source) {
    // Sets fold repeated names together. The answer is about `source` alone, so it is true even if
    // `target` had all the names before.
    for (std::size_t kind = 0; kind < source.size(); ++kind)
        target[kind].insert(source[kind].begin(), source[kind].end());
    return source.holdsAny();
}

/// What dropping one object would lose, or joining several: all of its names, or those that not all of them have.
AttributeNames collectAttributeNames(const NVKIGeometryMeshTopos& topos) {
    // For one object every name is lost. For several, a name survives if all have it within the
    // same kind: A B and A C lose B and C.
    std::vector<AttributeNames> each;
    AttributeNames lost;
    for (const MeshTopo& topo : topos)
        mergeWarningNames(lost, each.emplace_back(namesOf(topo)));
    if (each.size() > 1)
        for (std::size_t kind = 0; kind < lost.size(); ++kind)
            std::erase_if(lost[kind], [&](const UnicodeString& name) {
                return std::ranges::all_of(each, [&](const AttributeNames& own) { return own[kind].contains(name); });
            });
    return lost;
}

} // namespace

bool GeomFacetBodyHelper::checVertexAttributte(const MeshVertex& vertex, AttributeNames& names) {
    return vertex && mergeWarningNames(names, collectAttributeNames({vertex}));
}

bool GeomFacetBodyHelper::checkEdgeParentAttributte(const MeshEdge& edge, AttributeNames& names) const {
    if (!edge || edge->getEdgeType() != MeshEdgeType::Inner)
        return false;
    const NVKIGeometryMeshFaces faces = edge->getParents();
    // Two faces that aren't alike can't merge, so nothing is lost. With three or more the
    // comparison is skipped and the names that not all of them share are collected.
    if (faces.size() < 2 || (faces.size() == 2 && !areFacesAlike(faces.front(), faces.back())))
        return false;
    return mergeWarningNames(names, collectAttributeNames(asTopos(faces)));
}

bool GeomFacetBodyHelper::checkEdgeAttributte(const MeshEdge& edge, AttributeNames& names, double angle) {
    // Treats the edge as the only one removed, which matters for deciding which vertices go.
    return checkEdgeAttributte(edge, {edge}, names, angle);
}

bool GeomFacetBodyHelper::checkEdgeAttributte(const MeshEdge& edge, const NVKIGeometryMeshEdges& removed,
                                              AttributeNames& names, double angle) {
    if (!edge)
        return false;
    // The results are combined with `|=` and not `||`, as each call must run to add its names even
    // after one has found something.
    bool found = mergeWarningNames(names, collectAttributeNames({edge}));
    found |= addSpanName(edge, names);
    for (const MeshVertex& vertex : edge->getChildVertexes()) {
        if (isVertexWillBeRemoved(vertex, removed, angle)) {
            found |= checVertexAttributte(vertex, names);
            // Once the vertex is gone, the two edges left at it become one, which can cost names
            // of their own.
            found |= checkVertexParentAttributte(vertex, removed, names);
        }
    }
    return found;
}

bool GeomFacetBodyHelper::checkFaceAttributte(const MeshFace& a, const MeshFace& b, AttributeNames& names,
                                              double angle) {
    if (a == b || !areFacesAlike(a, b))
        return false;
    // Narrowed to the inner edges that both faces have, as these are the ones that vanish in the
    // merge.
    NVKIGeometryMeshEdges between = a->getChildEdges();
    between.eraseIf(
        [&](const MeshEdge& edge) { return !b->hasChild(edge) || edge->getEdgeType() != MeshEdgeType::Inner; });

    // The merge takes all of them at once, so a vertex between two of them goes too.
    bool found = false;
    for (const MeshEdge& edge : between) {
        found |= checkEdgeAttributte(edge, between, names, angle);
        found |= checkEdgeParentAttributte(edge, names);
    }
    return found;
}

bool GeomFacetBodyHelper::checkVertexParentAttributte(const MeshVertex& vertex, const MeshEdge& removed,
                                                      AttributeNames& names) {
    return checkVertexParentAttributte(vertex, NVKIGeometryMeshEdges{removed}, names);
}

bool GeomFacetBodyHelper::checkVertexParentAttributte(const MeshVertex& vertex, const NVKIGeometryMeshEdges& removed,
                                                      AttributeNames& names) {
    // Edges that are removed themselves don't count, nor do parents that are faces.
    NVKIGeometryMeshEdges remaining;
    for (const MeshTopo& parent : vertex ? vertex->getParents() : NVKIGeometryMeshTopos())
        if (const auto edge = quietCast<MeshEdge>(parent); edge && std::ranges::count(removed, edge) == 0)
            remaining.push_back(edge);

    // Two edges are joined only if both are open and agree on lying on shared nodes; otherwise
    // they stay apart and lose nothing.
    const auto isOpen = [](const MeshEdge& edge) { return hasTwoEnds(edge->getNodeIds()); };
    if (remaining.size() != 2 || !std::ranges::all_of(remaining, isOpen) ||
        isEdgeOnSharedNodes(remaining.front()) != isEdgeOnSharedNodes(remaining.back()))
        return false;

    bool found = mergeWarningNames(names, collectAttributeNames(asTopos(remaining)));
    // Span names are added for each edge, even when both edges have the same one, unlike the
    // attribute names above.
    for (const MeshEdge& edge : remaining)
        found |= addSpanName(edge, names);
    return found;
}

bool GeomFacetBodyHelper::isVertexWillBeRemoved(const MeshVertex& vertex, const NVKIGeometryMeshEdges& removed,
                                                double angle) {
    if (!vertex)
        return false;
    NVKIGeometryMeshTopos remaining = vertex->getParents();
    remaining.eraseIf([&](const MeshTopo& parent) { return std::ranges::count(asTopos(removed), parent) > 0; });
    // With no parent left, nothing holds the vertex.
    if (remaining.empty())
        return true;

    // A face among the parents gives null here and keeps the vertex, as do three or more remaining
    // edges. With a single parent both variables are the same edge.
    const auto first = quietCast<MeshEdge>(remaining.front());
    const auto last = quietCast<MeshEdge>(remaining.back());
    if (!first || !last || remaining.size() > 2)
        return false;
    // A single remaining edge can do without the vertex only if it has no other, as a ring closed
    // at it does. An edge with two end vertices keeps both.
    if (remaining.size() == 1)
        return first->getChildVertexes().size() == 1;
    // Two edges run on as one if they don't turn sharply at the vertex and are both on shared
    // nodes or both not.
    return !turnsSharplyAt(vertex, first, last, angle) && isEdgeOnSharedNodes(first) == isEdgeOnSharedNodes(last);
}

bool GeomFacetBodyHelper::areFacesAlike(const MeshFace& a, const MeshFace& b) const {
    return twoFacesHaveSameRegion(a, b) && isFaceOnSharedElements(a) == isFaceOnSharedElements(b);
}

bool GeomFacetBodyHelper::addSpanName(const MeshEdge& edge, AttributeNames& names) {
    const TAV::ITAVBeamSpan span = findSpanOnEdgeIdentifiedBySharedNode(edge);
    // These names have a kind of their own, because the span is found through shared nodes and not
    // through the edge's attribute links.
    if (span)
        names[SpansOnSharedNodes].insert(span->getName());
    return span != nullptr;
}

} // namespace kyt::lumo::plugin::geometry
