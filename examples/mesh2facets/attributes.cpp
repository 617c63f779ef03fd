/*
 * Puts thicknesses, a load, a constraint or materials on a mesh body, and later tells which
 * geometry they are on. For the sample, nodes are picked by their coordinates, and the element
 * tops they span become shells or a loaded region. The caller adds the attributes before the
 * topology is identified, keeps the list, and passes it to `whereTheyLanded` once the bodies are
 * made.
 */
#include "examples/mesh2facets/attributes.h"

#include "examples/mesh2facets/report.h"
#include "host/objectmodel/association.h"
#include "host/objectmodel/loads.h"
#include "platform/kernel/stringutility.h"

namespace kyt::mesh2facets {
namespace {

using Point = NVKDouble3DPoint;

// Where the sample's flat tops lie.
constexpr double flangeTop = 12;
constexpr double hubStep = 24;
constexpr double hubTop = 36;

/// Between the hub's rim and the innermost ring of nodes on its step.
constexpr double stepStart = 13;

/// The pressed patch is a square of this half width in the middle of the flange's front tile.
constexpr double patchHalfWidth = 11;
// The patch spans x from -11 to 11 and y from -51 to -29, without its border.
constexpr Point patchCentre{0, -40, flangeTop};

/// The nodes for whose place `holds`.
template <class Predicate>
NVKSequence<u64> nodesWhere(const host::MeshData& mesh, Predicate holds) {
    NVKSequence<u64> nodes;
    for (const CAEData::NodeStruct& node : mesh.nodes)
        if (holds(node.location))
            nodes.push_back(node.id);
    return nodes;
}

/// The upper faces of the hexahedra whose corners are all among `nodes`.
NVKUInt64SequenceSequence topsOn(const host::MeshData& mesh, const NVKSequence<u64>& nodes) {
    // An element counts only if its last four nodes are all wanted, so one that touches the area
    // with an edge adds nothing. Elements need at least four nodes for this.
    const IdIndex wanted(nodes);
    NVKUInt64SequenceSequence tops;
    for (const CAEData::ElementStruct& element : mesh.elements)
        if (const std::span top = mesh.nodesOf(element).last(4);
            std::ranges::all_of(top, [&](u64 node) { return wanted.contains(node); }))
            tops.push_back(toSequence(top));
    return tops;
}

// `meshIdCount` matters for faces alone. Whatever is not a face, edge or vertex is called a
// region.
std::string describe(const host::GeometryEntity& entity, std::size_t count, std::size_t meshIdCount) {
    using enum lumo::hrl::VTKEntityType;
    if (entity.type == Face)
        return counted(count, "face", "faces") + " of " + counted(meshIdCount, "facet", "facets");
    return entity.type == Edge     ? counted(count, "edge", "edges")
           : entity.type == Vertex ? counted(count, "vertex", "vertices")
                                   : counted(count, "region", "regions");
}

} // namespace

Attributes addSampleAttributes(host::MeshBody& body) {
    // A copy of its own, taken before shells are added, so that both coats and the patch are
    // searched for in the solid elements alone.
    const host::MeshData solid = body.store().data();
    Attributes attributes;
    // Relies on the solid's ids running from 1 without gaps: after 100 elements the first shell
    // gets 101. Both coats count on from here, so their ids don't clash.
    u64 lastId = solid.elements.size();
    const auto coat = [&](const UnicodeString& name, const NVKSequence<u64>& nodes) {
        host::MeshData shell;
        // The shells bring no nodes, but refer to those of the solid by id.
        for (const NVKSequence<u64>& top : topsOn(solid, nodes))
            shell.addElement(++lastId, CAEData::ElementShape::Quadrilateral, top);
        attributes.push_back(host::addThickness(body, name, body.addMesh(shell).mesh->getElementIds()));
    };
    coat(u"hub coating", nodesWhere(solid, [](const Point& p) { return p.z == hubTop; }));
    // Height alone would also take nodes at this level further in. The bound is strict: a node at
    // x 5, y 12 is exactly 13 from the axis and stays out.
    coat(u"shoulder coating",
         nodesWhere(solid, [](const Point& p) { return p.z == hubStep && std::hypot(p.x, p.y) > stepStart; }));

    const NVKSequence<u64> patch = nodesWhere(solid, [](const Point& p) {
        return p.z == patchCentre.z && std::abs(p.x - patchCentre.x) < patchHalfWidth &&
               std::abs(p.y - patchCentre.y) < patchHalfWidth;
    });
    // The load is on element tops that lie wholly among the patch nodes, so it may cover less than
    // the full square.
    attributes.push_back(host::addLoad(host::addRegion(body, TAV::RegionType::SolidFaces, topsOn(solid, patch)),
                                       u"pressure", TAV::LoadType::Pressure));

    // Held by its nodes, not by element faces as the pressure is.
    const NVKSequence<u64> underside = nodesWhere(solid, [](const Point& p) { return p.z == 0; });
    attributes.push_back(host::addConstraint(host::nodeRegion(body, underside), u"bolted down"));
    return attributes;
}

Attributes addMaterials(host::MeshBody& body, const std::map<std::int64_t, NVKSequence<u64>>& groups) {
    Attributes materials;
    // With one group or none the list stays empty. Tags 3 and 7 give "group 3" and "group 7", in
    // ascending order.
    if (groups.size() > 1)
        for (const auto& [tag, elements] : groups)
            materials.push_back(host::addMaterial(body, ustringFromString("group " + std::to_string(tag)), elements));
    return materials;
}

std::vector<std::pair<std::string, std::string>> whereTheyLanded(const Attributes& attributes,
                                                                 const host::GeometryStore& store) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& attribute : attributes) {
        // One attribute can be on entities of several kinds, which are counted apart and joined by
        // commas in the order of the enumeration.
        std::map<lumo::hrl::VTKEntityType, std::vector<const host::GeometryEntity*>> byKind;
        for (const TAV::ITAVGeometry& geometry : host::geometriesOf(*attribute)) {
            const host::GeometryEntity& entity = store.at(geometry->getEntityId());
            byKind[entity.type].push_back(&entity);
        }

        std::string text;
        for (const auto& [kind, entities] : byKind) {
            std::size_t meshIdCount = 0;
            for (const host::GeometryEntity* entity : entities)
                meshIdCount += entity->meshIds.size();
            // `front` always exists, as a kind enters the map along with its first entity.
            text += (text.empty() ? "on " : ", ") + describe(*entities.front(), entities.size(), meshIdCount);
        }
        // No text means that the attribute has no geometry.
        lines.emplace_back(stringFromUString(attribute->getName()), text.empty() ? "still on the mesh" : text);
    }
    return lines;
}

} // namespace kyt::mesh2facets
