/*
 * Reads from the mesh body's model object which attributes are assigned to it and through which
 * associations. The constructor looks up that object and its property holder, and the queries for
 * properties, materials and regions give empty results if either is missing. Deleted objects and
 * associations are filtered out on the way, so callers needn't check for them. Element ids by
 * dimension come from the mesh body itself and are kept after the first request.
 */
#include "plugins/geomplugin/utilities/facetbody/attributes/attributesource.h"

#include "plugins/geomplugin/utilities/facetbody/services.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {
namespace {

// Adds one assignment for each fitting association, so an object with two of them appears twice. A
// null object, as a failed cast gives, adds nothing.
void appendAssignments(AttributeSource::Assignments& assignments, const TAV::ITAVObject& object) {
    if (!object || object->isDeleted())
        return;
    using enum TAV::AssociationKind;
    for (const TAV::ITAVObject& related : object->getRelatedObjects(TAV::associationTypeName)) {
        const auto association = quietCast<TAV::ITAVAssociation>(related);
        if (!association || association->isDeleted())
            continue;
        // Only associations with mesh elements or a mesh body count here.
        if (const auto kind = association->getKind(); kind == MeshBody || kind == Elements || kind == BeamElements)
            assignments.push_back({object, association});
    }
}

} // namespace

AttributeSource::AttributeSource(CAEData::IMeshBody meshBody) : m_meshBody(std::move(meshBody)) {
    const auto factory = quietCast<TAV::ITAVObjectFactory>(GeomServiceUtility::getTAV());
    // Uses the member, as the parameter has been moved from.
    if (m_meshBody && factory && modelDisplayService())
        m_object = quietCast<TAV::ITAVMeshBody>(factory->getTAVObject(m_meshBody));
    if (m_object)
        m_holder = m_object->getPropertyHolder(false);
}

// Reads one slot of every property entry. The cast to `Handle` is also the filter: an entry whose
// slot holds another type of property becomes null and is skipped.
template <class Handle>
AttributeSource::Assignments AttributeSource::propertiesAt(TAV::ITAVObject TAV::PropertyEntry::* place) const {
    Assignments assignments;
    if (m_holder)
        for (const TAV::PropertyEntry& entry : m_holder->getPropertyEntries())
            appendAssignments(assignments, quietCast<Handle>(entry.*place));
    return assignments;
}

AttributeSource::Assignments AttributeSource::thicknesses() const {
    return propertiesAt<TAV::ITAVShellSectionProperty>(&TAV::PropertyEntry::section);
}

AttributeSource::Assignments AttributeSource::behaviors() const {
    return propertiesAt<TAV::ITAVShellBehaviorProperty>(&TAV::PropertyEntry::behavior);
}

AttributeSource::Assignments AttributeSource::spans() const {
    // Spans and shell sections share the slot `section`, and the type of the handle tells them
    // apart.
    return propertiesAt<TAV::ITAVBeamSpan>(&TAV::PropertyEntry::section);
}

AttributeSource::Assignments AttributeSource::materials() const {
    Assignments assignments;
    if (m_holder)
        for (const TAV::ITAVObject& entry : m_holder->getMaterialEntries())
            appendAssignments(assignments, quietCast<TAV::ITAVMaterial>(entry));
    return assignments;
}

NVKSequence<TAV::ITAVApplicationRegion> AttributeSource::regions() const {
    NVKSequence<TAV::ITAVApplicationRegion> living;
    if (m_object)
        for (const TAV::ITAVObject& related : m_object->getRelatedObjects(TAV::applicationRegionTypeName))
            if (const auto region = quietCast<TAV::ITAVApplicationRegion>(related); region && !region->isDeleted())
                living.push_back(region);
    return living;
}

// Fetches the ids on the first request and keeps them for the life of the source. The mesh body
// must not be null here.
const IdIndex& AttributeSource::elementsOfDimension(int dimension) const {
    // Dimensions count from 1 and slots from 0, so solids of dimension 3 are in slot 2. Dimension
    // 0 would wrap to a huge index, hence `at`.
    std::optional<IdIndex>& elements = m_elements.at(static_cast<std::size_t>(dimension) - 1);
    if (!elements)
        elements.emplace(m_meshBody->getElementIdsByDimension(static_cast<std::uint8_t>(dimension)));
    return *elements;
}

// The edge between the first two nodes of a line element. Further nodes are ignored, so a line
// with nodes 4, 9 and 6 gives the edge 4-9. Other elements give nothing.
std::optional<GeometryElementEdge> AttributeSource::lineOf(u64 elementId) const {
    if (!elementsOfDimension(1).contains(elementId))
        return std::nullopt;
    const NVKSequence<u64> nodes = m_meshBody->getElementNodeIds(elementId);
    return nodes.size() > 1 ? std::optional(GeometryElementEdge{nodes[0], nodes[1]}) : std::nullopt;
}

// The result is sorted and free of duplicates, which lets callers compare its size with that of
// the index. From {5, 2, 5, 8} and an index of 2 and 5 it makes {2, 5}.
NVKSequence<u64> among(const NVKSequence<u64>& ids, const IdIndex& index) {
    NVKSequence<u64> held = sortedUnique(ids);
    held.eraseIf([&](u64 id) { return !index.contains(id); });
    return held;
}

} // namespace kyt::lumo::plugin::geometry
