/*
 * Turns values of the geometry layer into expressions of a script. Lengths and angles arrive in
 * metres and radians and pass through `recordNumberInUnit` into the session's units, while
 * directions are written as bare numbers. The point methods build on each other: an id is resolved
 * to coordinates, a point becomes a constructor call with its arguments, and a list puts such
 * calls on lines of their own between brackets. An id that leads to no point gives an empty text.
 */
#include "framework/appframe/pluginsupport/helpers/englishstringutility.h"
#include "platform/kernel/stringutility.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/environment/messageid.h"
#include "plugins/geomplugin/utilities/history/geommacrorecord.h"
#include "plugins/geomplugin/utilities/history/scripttext.h"

// Flags, numbers, points and directions as expressions of a script.
namespace kyt::lumo::plugin::geometry {
namespace {

constexpr char16_t itemIndent[] = u"    ";

UnicodeString pointConstructor(int dimension) {
    return dimension == 2 ? u"Point2D( " : u"Point3D( ";
}

/// The arguments of a point's constructor, with the closing bracket.
UnicodeString argumentsOf(const NVKDouble3DPoint& point, bool withZ, const auto& textOf) {
    UnicodeString text = textOf(point.x) + u", " + textOf(point.y);
    if (withZ)
        text += u", " + textOf(point.z);
    return text += u" )";
}

auto lengthTexts(const GeomMacroRecord& recorder) {
    // The returned function refers to the recorder and mustn't outlive it; here it is used up
    // within one expression.
    return [&recorder](double length) {
        return recorder.recordNumberInUnit(length, GeomMacroRecord::GeomUnitType::Length);
    };
}

template <class Located>
NVKResult_24_8 readCoordinates(const hrl::NVKIVTKEntity& entity, hrl::HRLPointStruct& point) {
    const auto located = quietCast<Located>(entity);
    return located ? located->getCoordinates(point) : makePluginErrorResult(MessageId::InvalidArgument);
}

} // namespace

// Both overloads go through the English string utility, since a decimal comma would split one
// script argument into two.
UnicodeString GeomMacroRecord::ustringFromNumber(const float& value) const {
    return ustringFromString(appfw::englishStringUtility().stringFromReal32(value));
}

UnicodeString GeomMacroRecord::ustringFromNumber(const double& value) const {
    return ustringFromString(appfw::englishStringUtility().stringFromReal64(value));
}

UnicodeString GeomMacroRecord::recordEnum(const UnicodeString& enumeration, const UnicodeString& enumerator,
                                          int place) const {
    static const UnicodeString module = scriptModule();
    // For the enumeration "E" and the enumerator "V", place 1 gives the module name followed by
    // ".construct.E.V"; a place other than 0 and 1 gives an empty text.
    if (place != 0 && place != 1)
        return {};
    return module + (place == 0 ? u".geometry." : u".construct.") + enumeration + u"." + enumerator;
}

UnicodeString GeomMacroRecord::recordNumberInUnit(double value, GeomUnitType type) const {
    if (!m_spUnits)
        return {};
    const auto [from, to] = type == GeomUnitType::Length ? std::pair(appfw::Unit::meter, appfw::Unit::sessionLength)
                                                         : std::pair(appfw::Unit::radian, appfw::Unit::sessionAngle);
    // The value is converted with the script precision and then read back as a bare number, so the
    // text carries no unit name.
    appfw::FloatValue withUnit;
    double converted = 0;
    m_spUnits->convertValue(value, from, to, appfw::FloatValue::scriptPrecision, false, withUnit);
    m_spUnits->getValueInUnit(withUnit, to, converted);
    return ustringFromNumber(converted);
}

UnicodeString GeomMacroRecord::recordPoint(const hrl::HRLPointStruct& point, int dimension) const {
    // Two dimensions give "Point2D( x, y )", but three give the module's "Coordinate( x, y, z )",
    // unlike the lists, which use Point3D.
    const UnicodeString constructor = dimension == 2 ? pointConstructor(2) : scriptModule() + u".Coordinate( ";
    return constructor + argumentsOf(point, dimension > 2, lengthTexts(*this));
}

UnicodeString GeomMacroRecord::recordPoint(int entityId, int dimension) const {
    hrl::HRLPointStruct point;
    return getPointData(entityId, point).isOk() ? recordPoint(point, dimension) : UnicodeString();
}

UnicodeString GeomMacroRecord::recordDirection(const hrl::HRLVectorStruct& direction, int dimension) const {
    const auto textOf = [this](double component) { return ustringFromNumber(component); };
    // A direction has no length unit, so its components skip the conversion. The remark at the end
    // runs to the end of the line, so nothing more of the expression can follow there.
    return pointConstructor(dimension) + argumentsOf(direction, dimension > 2, textOf) + u" # Direction";
}

UnicodeString GeomMacroRecord::recordOrientation(const NVKDouble3DPoint& angles) const {
    const auto textOf = [this](double angle) { return recordNumberInUnit(angle, GeomUnitType::Angle); };
    return scriptModule() + u".construct.createOrientation(alpha=" + textOf(angles.x) + u", beta=" + textOf(angles.y) +
           u", gamma=" + textOf(angles.z) + u")";
}

UnicodeString GeomMacroRecord::formatPointList(const NVKSequence<double>& coordinates, int dimension,
                                               const UnicodeString& indent) {
    const UnicodeString newLine = u"\n" + indent + itemIndent;
    UnicodeString text = newLine;
    // The coordinates come in triples even for two dimensions, where z is read but not written. Of
    // 7 numbers, `at` takes 0 and 3; 6 + 2 isn't below 7, so the last number is dropped.
    for (std::size_t at = 0; at + 2 < coordinates.size(); at += 3) {
        if (at > 0)
            text += u"," + newLine;
        const NVKDouble3DPoint point{coordinates[at], coordinates[at + 1], coordinates[at + 2]};
        text += pointConstructor(dimension) + argumentsOf(point, dimension == 3, lengthTexts(*this));
    }
    return text += u"\n";
}

UnicodeString GeomMacroRecord::recordPoints(const NVKSequence<double>& coordinates, int dimension, UnicodeString& text,
                                            const UnicodeString& indent) {
    // The name is fixed, so a second list in the same script replaces the first, which must have
    // been used by then.
    UnicodeString variable = u"_pointList";
    text += indent + variable + u" = [" + formatPointList(coordinates, dimension, indent) + indent + u"]\n";
    return variable;
}

void GeomMacroRecord::recordPointList(const UnicodeString& name, const UnicodeString& item, UnicodeString& text,
                                      const UnicodeString& indent) const {
    if (item.isEmpty())
        return;
    const UnicodeString closing = u"\n" + indent + u"]\n";
    const UnicodeString ending = u"\n" + indent + itemIndent + item + closing;
    // The first item opens the list and closes it at once, so the text is complete after each
    // call. A later item replaces the last closing bracket by a comma, itself and a new bracket; a
    // text without that bracket stays as it is.
    if (text.isEmpty())
        text = indent + name + u" = [" + ending;
    else if (const std::int32_t at = text.lastIndexOf(closing); at >= 0)
        text.replace(at, closing.length(), u"," + ending);
}

NVKResult_24_8 GeomMacroRecord::getPointData(int entityId, hrl::HRLPointStruct& point) const {
    // Reset first, so that no earlier coordinates remain when the call fails.
    point = {};
    const hrl::HRLIQueryTool queryTool = getHRLQueryTool();
    if (!queryTool)
        return makePluginErrorResult(MessageId::QueryToolUnavailable);
    hrl::NVKIVTKEntity entity;
    if (NVKResult_24_8 result = queryTool->getEntity(entityId, entity); result.isFailure())
        return result;

    hrl::VTKEntityType type = hrl::VTKEntityType::Unknown;
    // A null entity keeps the type Unknown and so ends as an invalid argument.
    if (entity)
        entity->getEntityType(type);
    return type == hrl::VTKEntityType::Point    ? readCoordinates<hrl::NVKIVTKPoint>(entity, point)
           : type == hrl::VTKEntityType::Vertex ? readCoordinates<hrl::NVKIVTKVertex>(entity, point)
                                                : makePluginErrorResult(MessageId::InvalidArgument);
}

} // namespace kyt::lumo::plugin::geometry
