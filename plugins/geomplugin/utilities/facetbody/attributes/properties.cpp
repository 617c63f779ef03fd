/*
 * Places thicknesses, behaviours, materials and beam spans on the topology, and cuts solid regions
 * where materials differ. Assignments from an AttributeSource are entered under a key, their
 * elements or edges are marked with it, and the marks are then applied to faces, edges or regions.
 * What covers the body goes into `wholeBody` instead, though on a line mesh such a material marks
 * the edges as well. findSpanOnEdgeIdentifiedBySharedNode goes the other way, from an edge back to
 * its span.
 */
#include "plugins/geomplugin/utilities/facetbody/attributes/attributemarks.h"
#include "plugins/geomplugin/utilities/facetbody/attributes/attributesource.h"
#include "plugins/geomplugin/utilities/facetbody/edges/nodechains.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/mesh/connectivity.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

// Thickness, behaviour, material and beam spans.
namespace kyt::lumo::plugin::geometry {
namespace {

/// Enters the link of an assignment under the id of its association, which it answers.
AttributeMarks::Key enter(AttributeMarks& marks, const AttributeSource::Assignment& assignment) {
    // The key is the association's id, not the object's, so one property with two associations has
    // two links and two keys.
    const AttributeMarks::Key key = assignment.association->getObjectId();
    marks.links[key] = {assignment.object};
    return key;
}

} // namespace

void GeomFacetBodyHelper::identifyThickness(const AttributeSource& source) {
    AttributeMarks marks;
    for (const auto& [section, association] : source.thicknesses())
        markShellProperty(section, association, marks);
    applyMarksToFaces(marks);
}

void GeomFacetBodyHelper::identifyBehavior(const AttributeSource& source) {
    AttributeMarks marks;
    for (const auto& [behavior, association] : source.behaviors())
        markShellProperty(behavior, association, marks);
    applyMarksToFaces(marks);
}

void GeomFacetBodyHelper::markShellProperty(const TAV::ITAVObject& property, const TAV::ITAVAssociation& association,
                                            AttributeMarks& marks) {
    const AttributeSource::Assignment assignment{property, association};
    const NVKSequence<u64> elementIds = association->getElementIds();
    // On a solid mesh the list holds surface mesh ids that need converting, so only the kind of
    // the association can tell that the body is covered. An empty list, or there one that doesn't
    // start with a surface element, returns before noteCarried. Only the first id is tested, so a
    // list has to be of one kind.
    if (assignment.coversBody() || (!is3DMesh() && isEveryElement(elementIds)))
        marks.wholeBody.push_back(initAssoAttr(property, 0, 0));
    else if (elementIds.empty() || (is3DMesh() && !isSurfaceMeshElement(elementIds.front())))
        return;
    else
        marks.markElements(is3DMesh() ? convertSurfaceMeshElementIdsToLocalElementIds(elementIds) : elementIds,
                           enter(marks, assignment));
    noteCarried(association);
}

void GeomFacetBodyHelper::identifyMaterial(const AttributeSource& source, PendingTopos& pending) {
    AttributeMarks marks;
    for (const AttributeSource::Assignment& assignment : source.materials()) {
        const AttributeMarks::Key key = enter(marks, assignment);
        if (assignment.coversBody()) {
            marks.wholeBody.push_back(marks.links.at(key));
            // A line mesh has no faces to carry the material, so every edge is marked.
            if (is1DMesh())
                marks.markEdges(m_edgeToElements.edges(), key);
        } else if (!markElementSet(source, assignment.association->getElementIds(), key, marks)) {
            continue;
        }
        noteCarried(assignment.association);
    }

    applyMarksToFaces(marks);
    for (const MeshEdge& edge : edgesOfMarks(marks)) {
        if (is1DMesh())
            edge->addAttributes(marks.wholeBody);
        pending.edges.push_back(edge);
    }
}

void GeomFacetBodyHelper::splitRegionByMaterial(const CAEData::IMeshBody& meshBody) {
    if (!is3DMesh())
        return;
    const AttributeSource source(meshBody);
    AttributeMarks marks;
    for (const AttributeSource::Assignment& assignment : source.materials()) {
        const IdIndex& solids = source.elementsOfDimension(3);
        // Only solids are left after `among`, so the count tells how far the material goes: of 10
        // solids, 10 ids make it a link of the whole body, while 4 are marked and can lead to a
        // cut.
        const NVKSequence<u64> elementIds = among(assignment.association->getElementIds(), solids);
        if (elementIds.size() == solids.size()) {
            marks.wholeBody.push_back(initAssoAttr(assignment.object, 0, 0));
            noteCarried(assignment.association);
        } else if (assignment.coversBody()) {
            marks.wholeBody.push_back(initAssoAttr(assignment.object, 0, 0));
        } else {
            marks.markElements(elementIds, enter(marks, assignment));
        }
    }
    splitRegionByAttributes(marks);
}

void GeomFacetBodyHelper::splitRegionByAttributes(const AttributeMarks& marks) {
    NVKIGeometryMeshRegions regions;
    for (const MeshRegion& region : m_regions) {
        const AttributeMarks::ElementGroups groups = marks.groupsOf(region->getElementIds());
        for (const auto& [keys, group] : groups) {
            // A cancelled run keeps the regions as they were.
            if (isCancelled(group.size()))
                return;
            // Each piece inherits the links of the region that it comes from, followed by those of
            // its keys and of the whole body.
            GeometryMeshAssoAttrDatas links = region->getAttributes();
            links.append(marks.linksOf(keys));
            links.append(marks.wholeBody);
            // All elements have the same keys, so the region is kept and only its links change.
            if (groups.size() == 1) {
                regions.emplace_back(region)->setAttributes(links);
                continue;
            }

            // Elements with the same keys needn't hang together. If one material fills two
            // separate lumps and another a single one, three regions come out.
            NVKUInt64SequenceSequence blocks;
            split3DElementsGroupByConnectivity(m_elementToElementFaces, m_elementFaceToElements, group, blocks);
            for (const NVKSequence<u64>& block : blocks)
                if (const MeshRegion piece = newRegion(block))
                    regions.emplace_back(piece)->setAttributes(links);
        }
    }
    m_regions = regions;
}

void GeomFacetBodyHelper::identifySpan(const AttributeSource& source, PendingTopos& pending) {
    AttributeMarks marks;
    for (const AttributeSource::Assignment& assignment : source.spans()) {
        const TAV::ITAVObject object = assignment.association->getAssociatedMesh();
        if (assignment.association->getKind() != TAV::AssociationKind::BeamElements || !object || object->isDeleted())
            continue;
        const auto beams = quietCast<CAEData::IFEMesh>(object->getPersistentObject());
        const AttributeMarks::Key key = enter(marks, assignment);
        // A failed cast gives no elements. The test of the edge leaves out beams that don't lie on
        // an element edge of this mesh.
        for (const u64 element : beams ? beams->getElementIds() : NVKSequence<u64>())
            if (const auto line = source.lineOf(element); line && m_edgeToElements.contains(*line))
                marks.markEdge(*line, key);
    }
    pending.edges.append(edgesOfMarks(marks));
}

TAV::ITAVBeamSpan GeomFacetBodyHelper::findSpanOnEdgeIdentifiedBySharedNode(const MeshEdge& edge) {
    const auto meshBody =
        m_sourceMeshBody ? quietCast<CAEData::IMeshBody>(m_sourceMeshBody->getPersistentObject()) : nullptr;
    const auto factory = quietCast<TAV::ITAVObjectFactory>(GeomServiceUtility::getTAV());
    if (!meshBody || !edge || !factory || !(is2DMesh() || is3DMesh()) || !isEdgeOnSharedNodes(edge))
        return nullptr;

    // The first element stands for the whole edge: its mesh is taken for the beams, and the
    // comparison of nodes below decides whether that holds.
    const NVKSequence<u64> elements = convertElementEdgesToCurveMeshElementIds(edge->getElementEdges());
    const CAEData::IFEMesh beams = elements.empty() ? nullptr : meshBody->getFEMeshOfElement(elements.front());
    const auto object = beams ? quietCast<TAV::ITAVFEMesh>(factory->getTAVObject(beams)) : nullptr;
    // The beams must have exactly the edge's nodes; direction and repeats don't matter once both
    // lists are sorted and unique. An edge over 5, 2, 9 matches beams with 2, 5, 9, while beams
    // that go on to node 11 give null.
    if (!object || sortedUnique(getQuadraticNodeList(edge->getNodeIds())) != sortedUnique(beams->getNodeIds()))
        return nullptr;

    for (const TAV::ITAVObject& association : object->getRelatedObjects(TAV::associationTypeName))
        if (auto span = firstRelated<TAV::ITAVBeamSpan>(association, TAV::beamSpanTypeName))
            return span;
    return nullptr;
}

} // namespace kyt::lumo::plugin::geometry
