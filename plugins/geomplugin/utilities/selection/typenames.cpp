/*
 * Turns kinds of geometry entities into text. Two of the lookups search constant tables that pair
 * an enumerator with a string, and they share one helper for the search and for the text that
 * stands in when no row matches. The third asks the plug-in's initializer object at run time,
 * since its ids are plain numbers with no table here. No lookup returns an error code: a miss
 * shows only in the text.
 */
#include "plugins/geomplugin/utilities/selection/typenames.h"

#include "platform/plugins/geomplugin.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry::Utility {
namespace {

// One row of a lookup table. It is an aggregate, so the braces in the tables fill `kind` and
// `name` in this order and the tables can be constexpr.
template <class Kind>
struct Named {
    Kind kind;
    // Points to a string literal, which lasts as long as the program, so the row owns nothing.
    const char* name;
};

// Walks the table from the front and answers the name of the first row whose `kind` matches, so a
// second row for the same kind would never be reached. `fallback` must not be null, because the
// callers build a std::string from the answer.
template <class Kind>
const char* nameOf(Kind kind, std::span<const Named<Kind>> names, const char* fallback) {
    const auto found = std::ranges::find(names, kind, &Named<Kind>::kind);
    return found == names.end() ? fallback : found->name;
}

} // namespace

// The strings can't be derived from the enumerators: `Part` gives PART, but `Curve` gives
// CURVETYPE and `FeMesh` gives eFeMesh. A new enumerator therefore needs a row of its own, or it
// gets the fallback text.
std::string entityTypeName(hrl::VTKEntityType type) {
    using enum hrl::VTKEntityType;
    static constexpr Named<hrl::VTKEntityType> names[] = {
        {Unknown, "UNKNOWN"},
        {Assembly, "ASSEMBLY"},
        {Instance, "INSTANCE"},
        {PartInstance, "PARTINSTANCE"},
        {AssemblyInstance, "ASSEMBLYINSTANCE"},
        {Part, "PART"},
        {Body, "BODY"},
        {SolidBody, "SOLIDBODY"},
        {SheetBody, "SHEETBODY"},
        {WireBody, "WIREBODY"},
        {AcornBody, "ACORNBODY"},
        {GeneralBody, "GENERALBODY"},
        {FaceUse, "FACEUSE"},
        {Face, "FACE"},
        {Loop, "LOOP"},
        {Fin, "FIN"},
        {Edge, "EDGE"},
        {Vertex, "VERTEX"},
        {Feature, "FEATURE"},
        {TessellationBody, "TESSLATIONBODY"},
        {TessellationWireBody, "TESSLATIONWIREBODY"},
        {TessellationAcornBody, "TESSLATIONACORNBODY"},
        {TessellationFace, "TESSLATIONFACE"},
        {TessellationEdge, "TESSLATIONEDGE"},
        {SketchType, "SKETCHTYPE"},
        {Sketch2D, "SKETCH2D"},
        {Point2D, "POINT2D"},
        {Curve2D, "CURVE2D"},
        {Line2D, "LINE2D"},
        {LineSegment2D, "LINESEGMENT2D"},
        {Circle2D, "CIRCLE2D"},
        {Arc2D, "ARC2D"},
        {Ellipse2D, "ELLIPSE2D"},
        {Spline2D, "SPLINE2D"},
        {Rectangle2D, "RECTANGLE2D"},
        {Constraint2D, "CONSTRAINT2D"},
        {Constraint, "CONSTRAINT"},
        {DatumPoint, "DATUMPOINTTYPE"},
        {DatumAxis, "DATUMAXISTYPE"},
        {DatumPlane, "DATUMPLANETYPE"},
        {DatumCoordinateSystem, "DATUMCOORDINATETYPE"},
        {Point, "POINTTYPE"},
        {Curve, "CURVETYPE"},
        {Line, "LINE"},
        {LineSegment, "LINESEGMENT"},
        {Circle, "CIRCLE"},
        {Arc, "ARC"},
        {Ellipse, "ELLIPSE"},
        {BCurve, "BCURVE"},
        {ICurve, "ICURVE"},
        {Polygon, "POLYGON"},
        {FCurve, "FCURVE"},
        {SPCurve, "SPCURVE"},
        {TRCurve, "TRCURVE"},
        {CPCurve, "CPCURVE"},
        {Nominal, "NOMINAL"},
        {Composite, "COMPOSITE"},
        {CurveUnknown, "CURVEUNKNOWN"},
        {Surface, "SURFACETYPE"},
        {SurfacePlane, "SURFACEPLANE"},
        {SurfaceCylinder, "SURFACECYLINDER"},
        {SurfaceCone, "SURFACECONE"},
        {SurfaceSphere, "SURFACESPHERE"},
        {SurfaceTorus, "SURFACETORUS"},
        {SurfaceB, "SURFACEB"},
        {SurfaceOffset, "SURFACEOFFSET"},
        {SurfaceF, "SURFACEF"},
        {SurfaceSwept, "SURFACESWEPT"},
        {SurfaceSpun, "SURFACESPUN"},
        {SurfaceBlend, "SURFACEBLENDSF"},
        {SurfaceUnknown, "SURFACEUNKNOWN"},
        {TriadManipulator, "TRIADMANIPULATOR"},
        {FeMesh, "eFeMesh"},
    };
    // The template argument is spelled out because it can't be deduced from an array that still
    // has to be converted to a span.
    return nameOf<hrl::VTKEntityType>(type, names, "UnKnow VTKEntityType");
}

// `Unknown` has a row and gives Unknown, while a value without a row gives the longer fallback
// text, so the two cases stay distinguishable.
std::string featureSubtypeName(hrl::VTKFeatureSubtype subtype) {
    using enum hrl::VTKFeatureSubtype;
    static constexpr Named<hrl::VTKFeatureSubtype> names[] = {
        {Unknown, "Unknown"},
        {Body, "Body"},
        {Hole, "Hole"},
        {Chamfer, "Chamfer"},
        {Fillet, "Fillet"},
        {Slot, "Slot"},
        {SurfaceSplit, "Su_Split"},
        {Revolve, "Revolve"},
        {Pad, "Pad"},
        {Publication, "Publication"},
        {Loft, "Loft"},
        {Sweep, "Sweep"},
        {Boolean, "Boolean"},
        {Extrude, "Extrude"},
        {ProfileRevolve, "PS_Revolve"},
        {LinePattern, "Line_Pattern"},
        {Rectangle, "Rectangle"},
        {MatrixPattern, "Matrix_Pattern"},
        {CirclePattern, "Circle_Pattern"},
        {Cylinder, "Cylinder"},
        {SemiCylinder, "Semi_Cylinder"},
        {Ring, "Ring"},
        {FourSidedFace, "FourSidedFace"},
        {SurfaceHole, "Surface_Hole"},
        {EllipticalHole, "Elliptical_Hole"},
        {CurveChamfer, "Curve_Chamfer"},
        {CurveFillet, "Curve_Fillet"},
        {CircularHole, "Circular_Hole"},
    };
    return nameOf<hrl::VTKFeatureSubtype>(subtype, names, "UnKnow_VTKFeatureSubtype");
}

std::string getRegisteredTypeName(unsigned typeId) {
    const auto initializer = quietCast<NVKIGeomInitiliazer>(GeomServiceUtility::getGeomInitializer());
    // The answer without an initializer is a visible text rather than an empty string, which keeps
    // it apart from an id that isn't registered.
    if (!initializer)
        return "NULLSP spGeomInitializer";
    std::string name;
    // The call's result isn't looked at. `name` starts empty and stays so unless the initializer
    // fills it.
    initializer->getTypeName(typeId, name);
    return name;
}

} // namespace kyt::lumo::plugin::geometry::Utility
