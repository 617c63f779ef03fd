#pragma once

#include "platform/kernel/points.h"
#include "platform/kernel/sequence.h"

#include <array>

/// The geometry service layer, which holds the application's bodies. It names each of its entities by a positive
/// 32-bit id; 0 stands for none.
namespace kyt::lumo::hrl {

using HRLLongList = NVKSequence<std::int32_t>;

using HRLPointStruct = NVKDouble3DPoint;
using HRLVectorStruct = NVKDouble3DPoint;
using HRLPointList = NVKSequence<HRLPointStruct>;

struct HRLPoint2DStruct {
    double x = 0;
    double y = 0;

    friend bool operator==(const HRLPoint2DStruct&, const HRLPoint2DStruct&) = default;
};
using HRLVector2DStruct = HRLPoint2DStruct;

/// Row-major, for row vectors: the translation is in the elements 12, 13 and 14.
using HRLMatrix = std::array<double, 16>;

/// Four rows of four, whose columns are three axes and an origin.
using HRLFrame = std::array<double, 16>;

struct HRLBoundingBox {
    HRLPointStruct min;
    HRLPointStruct max;

    friend bool operator==(const HRLBoundingBox&, const HRLBoundingBox&) = default;
};

struct HRLColorStruct {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const HRLColorStruct&, const HRLColorStruct&) = default;
};

/// The kinds of entities. Up to `Vertex`, a kind stands before the kinds that it contains.
///
/// No entity is of the kind `Instance` or `Body`: in a query these stand for all instances and all bodies.
enum class VTKEntityType : std::int32_t {
    Unknown = 0,
    Assembly,
    Instance,
    PartInstance,
    AssemblyInstance,
    Part = 5,
    Body,
    SolidBody,
    SheetBody,
    WireBody,
    AcornBody,
    GeneralBody,
    FacetSolidBody = 12,
    FacetSheetBody,
    FacetWireBody,
    FacetGeneralBody,
    Cell = 16, ///< One volume of a solid body.
    FaceUse,
    Face = 18,
    Loop,
    Fin,
    Edge = 21,
    Vertex,
    Feature = 23,
    TessellationBody,
    TessellationWireBody,
    TessellationAcornBody,
    TessellationFace,
    TessellationEdge,
    SketchType,
    Sketch2D = 30,
    Point2D,
    Curve2D,
    Line2D,
    LineSegment2D,
    Circle2D,
    Arc2D,
    Ellipse2D,
    Spline2D,
    Rectangle2D,
    Constraint2D = 41,
    Constraint,
    DatumPoint,
    DatumAxis,
    DatumPlane,
    DatumCoordinateSystem,
    Point = 47,
    Curve,
    Line,
    LineSegment,
    Circle,
    Arc,
    Ellipse,
    BCurve,
    ICurve,
    Polygon,
    FCurve,
    SPCurve,
    TRCurve,
    CPCurve,
    Nominal,
    Composite,
    CurveUnknown,
    Surface = 64,
    SurfacePlane,
    SurfaceCylinder,
    SurfaceCone,
    SurfaceSphere,
    SurfaceTorus,
    SurfaceB,
    SurfaceOffset,
    SurfaceF,
    SurfaceSwept,
    SurfaceSpun,
    SurfaceBlend,
    SurfaceUnknown,
    TriadManipulator,
    FeMesh = 78,
    Tie = 79,
    SubEdge = 82,
    SubVertex,
    VertexAssociation,
};

constexpr bool isFacetBody(VTKEntityType type) {
    return type >= VTKEntityType::FacetSolidBody && type <= VTKEntityType::FacetGeneralBody;
}

constexpr bool isBody(VTKEntityType type) {
    return type >= VTKEntityType::Body && type <= VTKEntityType::FacetGeneralBody;
}

enum class VTKFeatureSubtype : std::int32_t {
    Unknown = 0,
    Body,
    Hole,
    Chamfer,
    Fillet,
    Slot,
    SurfaceSplit,
    Revolve,
    Pad,
    Publication,
    Loft = 10,
    Sweep,
    Boolean,
    Extrude,
    ProfileRevolve,
    LinePattern,
    Rectangle,
    MatrixPattern,
    CirclePattern,
    Cylinder,
    SemiCylinder = 20,
    Ring,
    FourSidedFace,
    SurfaceHole,
    EllipticalHole,
    CurveChamfer,
    CurveFillet,
    CircularHole = 27,
};

} // namespace kyt::lumo::hrl
