/*
 * Describes the geometry plug-in's entity types in one constant table and serves everything else
 * from it. Registration walks the table from top to bottom and passes on each name, the name of
 * its base and a numeric id, while the name lookup searches the same rows by type. Because both
 * use the same rows, a type that is added here is registered and can be found by name without
 * further changes.
 */
#include "host/plugins/entitytypes.h"

#include "host/kernel/typeregistry.h"

#include <algorithm>

namespace kyt::host {
namespace {

using Type = GeomPluginEntityType;

// These two names are used as bases by several rows, so they are written once to keep the spelling
// the same.
constexpr std::string_view geometry = "GEOMETRY";
// Serves only as a base: the table has no row for it, so registerEntityTypes doesn't pass it on as
// a type.
constexpr std::string_view continuousMesh = "Simulation.FEM.ContinuousMesh";

// A row without a third value gets an empty base name. The order matters, since registration
// follows it: VERTEX has to stand before VERTEXSUPPRESS, which derives from it. The names can't be
// worked out from the enumerators: Type::Face is FACEGROUP, while FACE belongs to
// Type::NormalFace, which derives from it.
constexpr EntityTypeDescription descriptions[] = {
    {Type::Geometry, geometry},
    {Type::Vertex, "VERTEX", geometry},
    {Type::SuppressedVertex, "VERTEXSUPPRESS", "VERTEX"},
    {Type::SubVertex, "SUBVERTEX", geometry},
    {Type::Edge, "EDGE", geometry},
    {Type::UnknownEdge, "EDGEUNKNOW", "EDGE"},
    {Type::WireFrameEdge, "EDGEWIREFRAME", "EDGE"},
    {Type::LaminarEdge, "EDGELAMINAR", "EDGE"},
    {Type::NormalEdge, "EDGENORMAL", "EDGE"},
    {Type::GeneralEdge, "EDGEGENERAL", "EDGE"},
    {Type::SuppressedEdge, "EDGESUPPRESS", "EDGE"},
    {Type::SharedEdge, "EDGESHARE", "EDGE"},
    {Type::SubEdge, "SUBEDGE", geometry},
    {Type::Face, "FACEGROUP", geometry},
    {Type::NormalFace, "FACE", "FACEGROUP"},
    {Type::SharedFace, "FACESHARED", "FACEGROUP"},
    {Type::Region, "REGION", geometry},
    {Type::SolidBody, "BODY", geometry},
    {Type::GeneralBody, "GENERALBODY", geometry},
    {Type::SheetBody, "SHEETBODY", geometry},
    {Type::WireBody, "WIREBODY", geometry},
    {Type::AcornBody, "ACORNBODY", geometry},
    {Type::FacetGeneralBody, "FACETGENERAL"},
    {Type::FacetSheetBody, "FACETSHEET"},
    {Type::FacetSolidBody, "FACETSOLID"},
    {Type::FacetWireBody, "FACETWIRE"},
    {Type::PrimitiveBox, "PRIMITIVEBOX"},
    {Type::PrimitiveCylinder, "PRIMITIVECYLINDER"},
    {Type::PrimitiveSphere, "PRIMITIVESPHERE"},
    {Type::PrimitiveEllipsoid, "PRIMITIVEELLIPSOID"},
    {Type::ModelBody, "MODELBODY"},

    {Type::Part, "PART"},
    {Type::Assembly, "ASSEMBLY"},
    {Type::Instance, "INSTANCE"},
    {Type::PartInstance, "PARTINSTANCE", "INSTANCE"},
    {Type::AssemblyInstance, "ASSEMBLYINSTANCE", "INSTANCE"},
    {Type::Feature, "FEATURE"},
    {Type::Sketch, "SKETCH"},
    {Type::SketchEdge, "SKETCHEDGE"},
    {Type::SketchVertex, "SKETCHVERT"},
    {Type::DatumPoint, "DATUMPOINT"},
    {Type::DatumPlane, "CONSTRUCTION.DATUMPLANE"},
    {Type::Transform, "GEOMUTMENTITY"},

    {Type::SeedPoint, "ASSOCIATEDSEEDPOINT"},
    {Type::SquareSeedPoint, "SEEDPOINTSQUARE", "ASSOCIATEDSEEDPOINT"},
    {Type::LineSeedPoint, "SEEDPOINTLINE", "ASSOCIATEDSEEDPOINT"},
    {Type::TriangleSeedPoint, "SEEDPOINTTRIANGLE", "ASSOCIATEDSEEDPOINT"},
    {Type::AssociatedEdge, "ASSOCIATEDEDGE"},
    {Type::TiedEdge, "TIEEDGE"},
    {Type::TiedEdgeGlyph, "TIEEDGEGLYPH"},
    {Type::VertexAssociation, "VERTEXASSOCIATION"},

    {Type::FemNode, "Simulation.FEM.Node"},
    {Type::FemElement, "Simulation.FEM.Element"},
    {Type::FemElementFace, "Simulation.FEM.ElementFace"},
    {Type::Mesh1D, "Simulation.FEM.CurveMesh", continuousMesh},
    {Type::Mesh2D, "Simulation.FEM.SurfaceMesh", continuousMesh},
    {Type::Mesh3D, "Simulation.FEM.SolidMesh", continuousMesh},

    {Type::AnyMarker, "MARKER"},
    {Type::MarkerOn1DEntity, "MARKERON1DENTITY", "MARKER"},
    {Type::MarkerOn1DEntityCenter, "MARKERON1DENTITYCENTER", "MARKER"},
    {Type::MarkerOn2DEntityCentroid, "MARKERON2DENTITYCENTROID", "MARKER"},
    {Type::MarkerOn2DEntityCenter, "MARKERON2DENTITYCENTER", "MARKER"},
    {Type::MarkerAxisOn2DEntity, "MARKERAXISON2DENTITY", "MARKER"},
    {Type::MarkerOnAxisCenter, "MARKERONAXISCENTER", "MARKER"},
    {Type::MarkerOnAxisEnd, "MARKERONAXISEND", "MARKER"},
};

} // namespace

std::span<const EntityTypeDescription> entityTypes() {
    return descriptions;
}

// A linear search by type. The result points into a string literal and so stays valid for the
// whole run.
std::string_view registeredTypeName(GeomPluginEntityType type) {
    const auto found = std::ranges::find(descriptions, type, &EntityTypeDescription::type);
    return found != std::end(descriptions) ? found->name : std::string_view();
}

void registerEntityTypes(TypeRegistry& registry) {
    // The id comes from the type's value and not from its row, so moving a row leaves the ids
    // alone. A type with the value 5 gets 1000 + 5 = 1005.
    for (const auto& [type, name, baseName] : descriptions)
        registry.registerType(std::string(name), std::string(baseName), registeredTypeId(type));
}

} // namespace kyt::host
