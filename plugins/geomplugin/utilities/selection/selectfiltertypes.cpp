/*
 * Ties each static type id to its entity type and, for some, to a filter name, and sorts the ids
 * into groups. The first filter runs `initTypeID`, which writes the ids through the references in
 * the table. The name lookup, the expansions and the tests for kinds read those ids at each call,
 * so they depend on that step. A new type needs a row in the table and, if it belongs to a group,
 * a place in the group's expansion and test.
 */
#include "plugins/geomplugin/utilities/environment/performancescope.h"
#include "plugins/geomplugin/utilities/framework/geomentitytypemapping.h"
#include "plugins/geomplugin/utilities/selection/selectfilter.h"

#include <array>

namespace kyt::lumo::plugin::geometry {
// `typeId` refers to the static member itself, so writing through a row changes that member. This
// works on a const row too, since const doesn't reach through a reference.
struct SelectFilter::KnownType {
    unsigned& typeId;
    GeomPluginEntityType entityType;
    const char* filterName = nullptr;
};

std::span<const SelectFilter::KnownType> SelectFilter::knownTypes() {
    using enum GeomPluginEntityType;
    // Can be constant although the ids change, because a row fixes which variable it refers to and
    // not the value. Static storage keeps the returned span valid after the call.
    static constexpr KnownType types[] = {
        {s_vertexTypeId, Vertex, "VERTEX"},
        {s_edgeTypeId, Edge, "EDGE"},
        {s_faceSubNormalID, NormalFace, "FACE"},
        {s_bodyTypeId, SolidBody, "BODY"},
        {s_generalBodyTypeId, GeneralBody, "GENERALBODY"},
        {s_sheetBodyTypeId, SheetBody, "SHEETBODY"},
        {s_wireBodyTypeId, WireBody, "WIREBODY"},
        {s_acornBodyTypeId, AcornBody, "ACORNBODY"},
        {s_facetGeneralBodyTypeId, FacetGeneralBody, "FACETGENERAL"},
        {s_facetSheetBodyTypeId, FacetSheetBody, "FACETSHEET"},
        {s_facetSolidBodyTypeId, FacetSolidBody, "FACETSOLID"},
        {s_facetWireBodyTypeId, FacetWireBody},
        {s_primitiveBoxType, PrimitiveBox},
        {s_primitiveCylinderType, PrimitiveCylinder},
        {s_primitiveSphereType, PrimitiveSphere},
        {s_primitiveEllipsoidType, PrimitiveEllipsoid},
        {s_partTypeId, Part},
        {s_assemblyTypeId, Assembly},
        {s_ketchEdgeId, SketchEdge, "SKETCHEDGE"},
        {s_ketchVertId, SketchVertex, "SKETCHVERT"},
        {s_datumPointId, DatumPoint, "DATUMPOINT"},
        {s_edgeSubTypeUnknowID, UnknownEdge, "EDGEUNKNOW"},
        {s_edgeSubTypeWireFrameID, WireFrameEdge, "EDGEWIREFRAME"},
        {s_edgeSubTypeLaminarID, LaminarEdge, "EDGELAMINAR"},
        {s_edgeSubTypeNormalID, NormalEdge, "EDGENORMAL"},
        {s_edgeSubTypeGeneralID, GeneralEdge, "EDGEGENERAL"},
        {s_edgeSubTypeSuppressID, SuppressedEdge},
        {s_vertexSuppressTypeId, SuppressedVertex},
        {s_femNodeTypeID, FemNode, "Simulation.FEM.Node"},
        {s_seedPointTypeID, SeedPoint, "ASSOCIATEDSEEDPOINT"},
        {s_seedPointSquareTypeID, SquareSeedPoint},
        {s_seedPointLineTypeID, LineSeedPoint},
        {s_seedPointTriangleTypeID, TriangleSeedPoint},
        {s_tiedEdgeAssoEdge, AssociatedEdge, "ASSOCIATEDEDGE"},
        {s_tiedEdgeTypeID, TiedEdge, "TIEEDGE"},
        {s_tiedEdgeGlyphTypeID, TiedEdgeGlyph, "TIEEDGEGLYPH"},
        {s_regionId, Region, "REGION"},
        {s_edgeSubTypeSharedID, SharedEdge, "EDGESHARE"},
        {s_faceTypeId, Face, "FACEGROUP"},
        {s_faceSubSharedID, SharedFace, "FACESHARED"},
        {s_datumPlaneID, DatumPlane, "CONSTRUCTION.DATUMPLANE"},
        {s_markerAllID, AnyMarker},
        {s_markerOn1DEntityID, MarkerOn1DEntity, "MARKERON1DENTITY"},
        {s_markerOn1DEntityCenterID, MarkerOn1DEntityCenter},
        {s_markerOn2DEntityCentroidID, MarkerOn2DEntityCentroid},
        {s_markerOn2DEntityCenterID, MarkerOn2DEntityCenter, "MARKERON2DENTITYCENTER"},
        {s_markerAxisOn2DEntityID, MarkerAxisOn2DEntity},
        {s_markerOnAxisCenterID, MarkerOnAxisCenter},
        {s_markerOnAxisEndID, MarkerOnAxisEnd},
    };
    return types;
}

void SelectFilter::initTypeID() {
    const PerformanceScope scope("kyt::lumo::plugin::geometry::SelectFilter::initTypeID");
    // The ids are fetched once. A type registered after this isn't picked up, because `s_bInitial`
    // keeps later filters from asking again.
    for (const KnownType& type : knownTypes())
        type.typeId = GeomUtilGetRegisteredTypeId(type.entityType);
    s_bInitial = true;
}

unsigned SelectFilter::getFilterTypeId(const std::string& filterName) const {
    // The null test must come first, as comparing a string with a null pointer is undefined. The
    // match is exact, case included, so "edge" gives 0. A known name gives 0 too when its type
    // isn't registered.
    for (const KnownType& type : knownTypes())
        if (type.filterName && type.filterName == filterName)
            return type.typeId;
    return 0;
}

// Expands by one step only; the ids in the result aren't expanded again. A subtype that isn't
// registered still takes its place in the list, as a 0.
NVKSequence<unsigned> SelectFilter::expansionOf(unsigned typeId) {
    // 0 is the id of every type that isn't registered, so it must not be taken for any one of them.
    if (typeId == 0)
        return {typeId};
    // The suppressed edge isn't in this list, so a filter for it needs its own id.
    if (typeId == s_edgeTypeId)
        return {s_edgeTypeId,           s_edgeSubTypeUnknowID,  s_edgeSubTypeWireFrameID, s_edgeSubTypeNormalID,
                s_edgeSubTypeLaminarID, s_edgeSubTypeGeneralID, s_edgeSubTypeSharedID};
    // Asking for normal edges brings in the shared ones, but not the reverse: the id of the shared
    // edge falls through to the end and stands alone.
    if (typeId == s_edgeSubTypeNormalID)
        return {s_edgeSubTypeNormalID, s_edgeSubTypeSharedID};
    // The general seed point isn't in its own expansion; its three shapes replace it.
    if (typeId == s_seedPointTypeID)
        return {s_seedPointTriangleTypeID, s_seedPointLineTypeID, s_seedPointSquareTypeID};
    if (typeId == s_faceTypeId)
        return {s_faceTypeId, s_faceSubNormalID, s_faceSubSharedID};
    // Stands for these three alone. The centroid and axis markers are left out, as is the id asked
    // for, so each of them has to be added by itself.
    if (typeId == s_markerAllID)
        return {s_markerOn1DEntityID, s_markerOn1DEntityCenterID, s_markerOn2DEntityCenterID};
    return {typeId};
}

// Sketch vertices and suppressed vertices have ids of their own and aren't counted here.
bool SelectFilter::static_isVertexType(const unsigned& typeId) {
    return isRegisteredTypeAmong(typeId, std::array{s_vertexTypeId});
}

bool SelectFilter::static_isEdgeType(unsigned typeId) {
    // The same seven ids as in the expansion of the edge; the two lists have to change together.
    // The array is built at each call, as one kept from before `initTypeID` would hold zeros.
    return isRegisteredTypeAmong(typeId, std::array{s_edgeTypeId, s_edgeSubTypeUnknowID, s_edgeSubTypeWireFrameID,
                                                    s_edgeSubTypeNormalID, s_edgeSubTypeLaminarID,
                                                    s_edgeSubTypeGeneralID, s_edgeSubTypeSharedID});
}

bool SelectFilter::static_isFaceType(unsigned typeId) {
    // Matches the expansion of `s_faceTypeId`, so whatever a face filter lets through is also
    // recognised as a face.
    return isRegisteredTypeAmong(typeId, std::array{s_faceTypeId, s_faceSubNormalID, s_faceSubSharedID});
}

// Primitives count as bodies, so the test covers nine body types and the four primitive ones.
// Parts and assemblies don't pass.
bool SelectFilter::static_isBodyType(unsigned typeId) {
    return isRegisteredTypeAmong(typeId,
                                 std::array{s_bodyTypeId, s_generalBodyTypeId, s_sheetBodyTypeId, s_wireBodyTypeId,
                                            s_acornBodyTypeId, s_facetSolidBodyTypeId, s_facetGeneralBodyTypeId,
                                            s_facetSheetBodyTypeId, s_facetWireBodyTypeId}) ||
           static_isPrimitiveType(typeId);
}

// The same four ids that `setPrimitiveSoildFilters` adds. A new primitive belongs in both places,
// and `static_isBodyType` then follows by itself.
bool SelectFilter::static_isPrimitiveType(const unsigned& typeId) {
    return isRegisteredTypeAmong(typeId, std::array{s_primitiveBoxType, s_primitiveCylinderType, s_primitiveSphereType,
                                                    s_primitiveEllipsoidType});
}

} // namespace kyt::lumo::plugin::geometry
