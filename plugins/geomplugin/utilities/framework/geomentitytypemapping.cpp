/*
 * Keeps the registered ids and names of the geometry entity types and answers questions about
 * them. Ids by type lie in a table indexed by the enum value; names and ids lie in two maps, one
 * for each direction. Types of the geometry layer are first translated to plug-in types and then
 * looked up in the same table. The free functions all work on the one static mapping, which
 * answers 0, an empty name or false until it is filled.
 */
#include "plugins/geomplugin/utilities/framework/geomentitytypemapping.h"

#include "platform/geometrylayer/hrltypes.h"
#include "platform/kernel/typeregistry.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kyt::lumo::plugin::geometry {
namespace {

using Type = GeomPluginEntityType;

constexpr std::size_t indexOf(Type type) {
    return static_cast<std::size_t>(type);
}

// Translates a type of the geometry layer; nothing if the table has no row for it. Several kinds
// may share a type: a circle and an arc both become `SketchEdge`, and all three kinds of instance
// become `Instance`, so the way back is not unique.
std::optional<Type> entityTypeOf(hrl::VTKEntityType kind) {
    using Kind = hrl::VTKEntityType;
    static constexpr std::pair<Kind, Type> types[] = {
        {Kind::Assembly, Type::Assembly},
        {Kind::Instance, Type::Instance},
        {Kind::PartInstance, Type::Instance},
        {Kind::AssemblyInstance, Type::Instance},
        {Kind::Part, Type::Part},
        {Kind::SolidBody, Type::SolidBody},
        {Kind::SheetBody, Type::SheetBody},
        {Kind::WireBody, Type::WireBody},
        {Kind::AcornBody, Type::AcornBody},
        {Kind::GeneralBody, Type::GeneralBody},
        {Kind::FacetSolidBody, Type::FacetSolidBody},
        {Kind::FacetSheetBody, Type::FacetSheetBody},
        {Kind::FacetWireBody, Type::FacetWireBody},
        {Kind::FacetGeneralBody, Type::FacetGeneralBody},
        {Kind::Cell, Type::Region},
        {Kind::Face, Type::Face},
        {Kind::Edge, Type::Edge},
        {Kind::Vertex, Type::Vertex},
        {Kind::Feature, Type::Feature},
        {Kind::Sketch2D, Type::Sketch},
        {Kind::Point2D, Type::SketchVertex},
        {Kind::LineSegment2D, Type::SketchEdge},
        {Kind::Circle2D, Type::SketchEdge},
        {Kind::Arc2D, Type::SketchEdge},
        {Kind::Ellipse2D, Type::SketchEdge},
        {Kind::Spline2D, Type::SketchEdge},
        {Kind::Tie, Type::SeedPoint},
        {Kind::SubEdge, Type::SubEdge},
        {Kind::SubVertex, Type::SubVertex},
        {Kind::VertexAssociation, Type::VertexAssociation},
    };
    for (const auto& [candidate, type] : types)
        if (candidate == kind)
            return type;
    return std::nullopt;
}

// Turns the types into their registered ids and looks for `typeId` among them. Types not yet
// registered put zeros into the array, which is harmless because `isRegisteredTypeAmong` turns
// down a `typeId` of 0.
template <std::size_t count>
bool isOneOf(const GeomEntityTypeMapping& mapping, unsigned int typeId, const Type (&types)[count]) {
    std::array<unsigned int, count> typeIds{};
    std::ranges::transform(types, typeIds.begin(), [&](Type type) { return mapping.getRegisterEntityType(type); });
    return isRegisteredTypeAmong(typeId, typeIds);
}

} // namespace

GeomEntityTypeMapping& GeomEntityTypeMapping::getStaticInstance() {
    static GeomEntityTypeMapping mapping;
    return mapping;
}

// `Geometry` is the last slot, so the table has one more entry than its index. Calling this again
// keeps the entries, since the size stays the same; new slots start at 0, which means not
// registered.
void GeomEntityTypeMapping::initialize() {
    m_typeIds.resize(indexOf(Type::Geometry) + 1);
}

void GeomEntityTypeMapping::setTypeId(Type type, unsigned int typeId) {
    initialize();
    if (typeId != 0)
        m_typeIds.writableAt(indexOf(type)) = typeId;
}

// The maps are written separately and need not mirror each other. After 5 with "a" and then 5 with
// "b", the id 5 gives "b", while both names give 5. If "b" is then set for 6, it leads to 6, but
// both ids still give "b".
void GeomEntityTypeMapping::setTypeIdAndName(unsigned int typeId, const std::string& name) {
    if (typeId == 0 || name.empty())
        return;
    m_namesById[typeId] = name;
    m_idsByName[name] = typeId;
}

// Empties the table as well as both maps, so every lookup is back to its answer for the unknown
// until the types are set again.
void GeomEntityTypeMapping::cleanup() {
    *this = {};
}

// The test of the size also covers the empty table before the first `setTypeId` and after
// `cleanup`.
unsigned int GeomEntityTypeMapping::getRegisterEntityType(Type type) const {
    return indexOf(type) < m_typeIds.size() ? m_typeIds[indexOf(type)] : 0;
}

// A kind goes through two steps: `Cell` becomes `Region`, whose slot holds the id. The answer is 0
// if either the translation or the registration is lacking.
unsigned int GeomEntityTypeMapping::getRegisterEntityTypeIdByHRLTypeId(hrl::VTKEntityType kind) const {
    const std::optional<Type> type = entityTypeOf(kind);
    return type ? getRegisterEntityType(*type) : 0;
}

unsigned int GeomEntityTypeMapping::getTypeIdByName(const std::string& name) const {
    const auto found = m_idsByName.find(name);
    return found != m_idsByName.end() ? found->second : 0;
}

std::string GeomEntityTypeMapping::getTypeNameById(unsigned int typeId) const {
    const auto found = m_namesById.find(typeId);
    return found != m_namesById.end() ? found->second : std::string();
}

// Adds to what `names` already holds. A name set for two ids appears twice.
void GeomEntityTypeMapping::getAllTypeNames(NVKSequence<std::string>& names) const {
    for (const auto& [typeId, name] : m_namesById)
        names.push_back(name);
}

bool GeomEntityTypeMapping::isGeometryType(unsigned int typeId) const {
    const unsigned int root = getRegisterEntityType(Type::Geometry);
    const auto registry = quietCast<Services::TypeRegistry::ITypeRegistry>(GeomServiceUtility::getTypeRegistry());
    // Without the registry or the root's id the answer is false even for the facet and primitive
    // bodies listed below.
    if (!registry || root == 0)
        return false;
    // The listed types are checked by id as well, so they count as geometry even where the
    // registry does not derive them from the root.
    return registry->isKindOf(typeId, root) ||
           isOneOf(*this, typeId,
                   {Type::FacetSolidBody, Type::FacetGeneralBody, Type::FacetSheetBody, Type::FacetWireBody,
                    Type::PrimitiveBox, Type::PrimitiveCylinder, Type::PrimitiveSphere, Type::PrimitiveEllipsoid});
}

GeomEntityTypeMapping& GetGeomEntityTypeMapping() {
    return GeomEntityTypeMapping::getStaticInstance();
}

unsigned int GeomUtilGetRegisteredTypeId(Type type) {
    return GetGeomEntityTypeMapping().getRegisterEntityType(type);
}

unsigned int GeomUtilGetRegisterEntityTypeIdByHRLTypeId(hrl::VTKEntityType kind) {
    return GetGeomEntityTypeMapping().getRegisterEntityTypeIdByHRLTypeId(kind);
}

unsigned int GeomUtilGetTypeIdByName(const std::string& name) {
    return GetGeomEntityTypeMapping().getTypeIdByName(name);
}

std::string GeomUtilGetTypeNameById(unsigned int typeId) {
    return GetGeomEntityTypeMapping().getTypeNameById(typeId);
}

bool GeomUtilIsGeometryType(unsigned int typeId) {
    return GetGeomEntityTypeMapping().isGeometryType(typeId);
}

bool isRegisteredTypeAmong(unsigned int typeId, std::span<const unsigned int> typeIds) {
    return typeId != 0 && std::ranges::find(typeIds, typeId) != typeIds.end();
}

// The single id is passed as a span of length one over the local variable, which outlives the
// call.
bool isRegisteredType(unsigned int typeId, GeomPluginEntityType type) {
    const unsigned int registered = GeomUtilGetRegisteredTypeId(type);
    return isRegisteredTypeAmong(typeId, {&registered, 1});
}

// Asks for three separate ids, unlike `entityTypeOf`, which folds the three kinds of instance into
// `Type::Instance`.
bool GeomUtilIsInstance(unsigned int typeId) {
    return isOneOf(GetGeomEntityTypeMapping(), typeId, {Type::Instance, Type::PartInstance, Type::AssemblyInstance});
}

} // namespace kyt::lumo::plugin::geometry
