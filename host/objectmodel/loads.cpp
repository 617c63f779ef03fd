/*
 * Creates loads, constraints, point masses and ties on regions of a mesh body, and answers what a
 * region covers. A region is made first with addRegion and related to its body; what is then put
 * on it gets the same owner as the region. Loads and constraints reach their region through a
 * separate apply object, while point masses and tie containers are related to it directly. What a
 * region returns depends on its type, and queries that don't suit the type give an empty list.
 */
#include "host/objectmodel/loads.h"

#include "host/kernel/faults.h"
#include "host/objectmodel/model.h"

namespace kyt::host {
namespace {

using TAV::RegionType;

/// Its owner is its load.
class LoadDefinition final : public NVKExtends<Object, TAV::ITAVLoadDefinitionSetInterface> {
public:
    explicit LoadDefinition(TAV::LoadType type)
        : NVKExtends(u"Loads::LoadDefinitionSet", u"Definition"), m_type(type) {}

    TAV::LoadType getLoadType() const override { return m_type; }

private:
    TAV::LoadType m_type;
};

// The apply object belongs to the event, takes its name and is related to both sides, so it is the
// link to follow from a region to its event.
void applyTo(ApplicationRegion& region, Object& event, const UnicodeString& applyTypeName) {
    const auto apply = region.model().create<Object>(event, applyTypeName, event.getName());
    apply->relate(region);
    apply->relate(event);
}

// Any count other than 3, 4 or 6 is taken as a quadrilateral of 8 nodes, so faces must have 3, 4,
// 6 or 8.
TAV::ElementFaceShape shapeOfFace(std::size_t nodeCount) {
    using enum TAV::ElementFaceShape;
    return nodeCount == 3 ? Triangle3 : nodeCount == 4 ? Quadrilateral4 : nodeCount == 6 ? Triangle6 : Quadrilateral8;
}

} // namespace

ApplicationRegion::ApplicationRegion(RegionType type, NVKUInt64SequenceSequence lists)
    : NVKExtends(TAV::applicationRegionTypeName, u"Region"), m_type(type), m_lists(std::move(lists)) {}

// A negative active part turns into a huge unsigned number, so it fails the same range check as
// one past the end and gives an empty list.
NVKSequence<u64> ApplicationRegion::activeIdsIf(bool wanted) const {
    const auto part = static_cast<std::size_t>(m_activePart);
    return wanted && part < m_lists.size() ? m_lists[part] : NVKSequence<u64>();
}

NVKSequence<u64> ApplicationRegion::getNodeIds() const {
    injectedFault(__func__);
    return activeIdsIf(m_type == RegionType::Nodes || m_type == RegionType::NodeParts);
}

NVKSequence<u64> ApplicationRegion::getElementIds() const {
    injectedFault(__func__);
    return activeIdsIf(m_type == RegionType::SurfaceElements || m_type == RegionType::ElementParts);
}

// Covers all faces, whatever the active part is.
NVKSequence<TAV::ElementFaceShape> ApplicationRegion::getElementFaceShapes() const {
    NVKSequence<TAV::ElementFaceShape> shapes;
    if (m_type == RegionType::SolidFaces)
        for (const NVKSequence<u64>& face : m_lists)
            shapes.push_back(shapeOfFace(face.size()));
    return shapes;
}

// The nodes of all faces in one run, in the order of getElementFaceShapes, whose shapes tell where
// to split it. A triangle and a quadrilateral of 3 and 4 nodes give 7 ids, the first 3 for the
// triangle.
NVKSequence<u64> ApplicationRegion::getElementFaceNodeIds() const {
    NVKSequence<u64> nodes;
    if (m_type == RegionType::SolidFaces)
        for (const NVKSequence<u64>& face : m_lists)
            nodes.append(face);
    return nodes;
}

// addLoad creates one definition for each load; a load made without it gives null.
TAV::ITAVLoadDefinitionSet LoadEvent::getLoadDefinitionSet() const {
    const auto definitions = childrenOfKind<LoadDefinition, TAV::ITAVLoadDefinitionSet>();
    return definitions.empty() ? nullptr : definitions.front();
}

void TieContainer::addTie(const Tie& tie) {
    // The index is the number of ties so far, so it has to be read before the tie is pushed.
    TAV::TieDefinition definition{tie.name, static_cast<std::uint32_t>(m_ties.size()), tie.ownRegion};
    if (tie.ownRegion)
        relate(*tie.ownRegion);
    // Side ids run on through the whole container. If the first tie has two sides, they are 0 and
    // 1, and the next tie starts at 2. Each side needs a region, while the tie's own region may be
    // null.
    for (const Side& side : tie.sides) {
        definition.sideIds.push_back(static_cast<std::int32_t>(m_sideRegions.size()));
        definition.partIndexes.push_back(side.part);
        m_sideRegions.push_back(side.region);
        relate(*side.region);
    }
    m_ties.push_back(tie);
    m_definitions.push_back(std::move(definition));
}

// Replaces the list of changed ties with the argument, and fails if the argument doesn't hold such
// a list.
NVKResult_24_8 TieContainer::invokeMethod(const std::string& name, const NVKAny_24_8& argument, UndoCommand& command) {
    if (name != "ChangedNodeTieIndices")
        return Object::invokeMethod(name, argument, command);
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return successIf(argument.extract(m_changed));
}

Region addRegion(MeshBody& body, RegionType type, NVKUInt64SequenceSequence lists) {
    const Region region = body.model().create<ApplicationRegion>(*body.part(), type, std::move(lists));
    region->relate(body);
    return region;
}

// The region must already have an owner, as the load is created under it.
NVKSmartPointer<LoadEvent> addLoad(const Region& region, const UnicodeString& name, TAV::LoadType type,
                                   TAV::RemoteMode mode) {
    const auto load = region->model().create<LoadEvent>(*region->owner(), name, mode);
    region->model().create<LoadDefinition>(*load, type);
    applyTo(*region, *load, TAV::applyLoadTypeName);
    return load;
}

NVKSmartPointer<ConstraintEvent> addConstraint(const Region& region, const UnicodeString& name) {
    const auto constraint = region->model().create<ConstraintEvent>(*region->owner(), name);
    applyTo(*region, *constraint, TAV::applyConstraintTypeName);
    return constraint;
}

NVKSmartPointer<PointMass> addPointMass(const Region& region, const UnicodeString& name) {
    const auto mass = region->model().create<PointMass>(*region->owner(), name);
    mass->relate(*region);
    return mass;
}

// The order of `ties` decides their indices and side ids.
NVKSmartPointer<TieContainer> addTies(MeshBody& body, const std::vector<TieContainer::Tie>& ties) {
    const auto container = body.model().create<TieContainer>(*body.part());
    for (const TieContainer::Tie& tie : ties)
        container->addTie(tie);
    return container;
}

} // namespace kyt::host
