#include "platform/appfw/entityframework.h"
#include "platform/kernel/stringutility.h"
#include "platform/plugins/servicecachegeomplugin.h"
#include "plugins/geomplugin/utilities/framework/geomentitytypemapping.h"
#include "plugins/geomplugin/utilities/history/geommacrorecord.h"
#include "plugins/geomplugin/utilities/history/geommacrorecordhelper.h"
#include "plugins/geomplugin/utilities/history/scripttext.h"

#include <optional>

// A script fetches a part by its path, a body of that by its name, and the pieces of that by their encoded ids.
namespace kyt::lumo::plugin::geometry {
namespace {

using MacroObjectType = GeomMacroRecord::MacroObjectType;
using Type = GeomPluginEntityType;
using appfw::scriptLiteral;

constexpr char bodyLetter = 'B';
constexpr std::size_t idsPerLine = 8;

/// A kind of piece of a body, by the first letter of its label.
struct PieceKind {
    char letter;
    const char16_t* method;
    const char16_t* listMethod;
    /// The variable for a piece that only leads to a point; null if the point's own serves.
    const char16_t* temporary;
};

constexpr PieceKind pieceKinds[] = {
    {'E', u".getEdge", u"Edges", u"_edge"},     {'F', u".getFace", u"Faces", u"_face"},
    {'R', u".getCell", u"Cells", nullptr},      {'S', u".getEdge", u"Edges", u"_edge"},
    {'V', u".getVertex", u"Vertices", nullptr},
};

const PieceKind* pieceKindOf(char letter) {
    const auto found = std::ranges::find(pieceKinds, letter, &PieceKind::letter);
    return found != std::end(pieceKinds) ? found : nullptr;
}

struct BodyKind {
    Type type;
    MacroObjectType objectType;
    const char16_t* getter;
};

constexpr BodyKind bodyKinds[] = {
    {Type::SolidBody, MacroObjectType::Solid, u"Solid"},
    {Type::GeneralBody, MacroObjectType::Surface, u"Surface"},
    {Type::SheetBody, MacroObjectType::Surface, u"Surface"},
    {Type::WireBody, MacroObjectType::Curve, u"Curve"},
    {Type::AcornBody, MacroObjectType::Point, u"Point"},
    {Type::FacetGeneralBody, MacroObjectType::FacetedSurface, u"FacetedSurface"},
    {Type::FacetSheetBody, MacroObjectType::FacetedSurface, u"FacetedSurface"},
    {Type::FacetSolidBody, MacroObjectType::FacetedSolid, u"FacetedSolid"},
    {Type::FacetWireBody, MacroObjectType::FacetedCurve, u"FacetedCurve"},
};

bool isOfType(const CAEData::EntityReference& reference, Type type) {
    return isRegisteredType(reference.typeId, type);
}

MacroObjectType objectTypeOf(const CAEData::EntityReference& body) {
    const auto found = std::ranges::find_if(bodyKinds, [&](const BodyKind& kind) { return isOfType(body, kind.type); });
    return found != std::end(bodyKinds) ? found->objectType : MacroObjectType::Body;
}

const char16_t* getterOf(MacroObjectType type) {
    const auto found = std::ranges::find(bodyKinds, type, &BodyKind::objectType);
    return found != std::end(bodyKinds) ? found->getter : u"GeometryBody";
}

/// The call that leads from a face or an edge to the point that `reference` marks on it; null if it marks none.
const char16_t* markerCallOf(const CAEData::EntityReference& reference) {
    if (isOfType(reference, Type::MarkerOn2DEntityCentroid))
        return u".getCentroid()\n";
    return isOfType(reference, Type::MarkerOn1DEntity) && reference.subId == 1 ? u".getMidPoint()\n" : nullptr;
}

UnicodeString scriptPathPrefix() {
    std::string prefix;
    if (ServiceCacheGeomPlugin::frameworkAccess_)
        ServiceCacheGeomPlugin::frameworkAccess_->getScriptPathPrefix(prefix);
    return ustringFromString(prefix);
}

struct LabelledEntity {
    std::string label;
    int bodyId = 0;
};

std::optional<LabelledEntity> resolve(const CAEData::EntityReference& reference, const NVKIGeomSession& session,
                                      const hrl::HRLIQueryTool& queryTool) {
    const auto id = static_cast<std::int32_t>(reference.privateId);
    LabelledEntity entity;
    if (session->getEntityLabel(reference, entity.label).isOk() && !entity.label.empty() &&
        queryTool->getOwnerEntity(id, hrl::VTKEntityType::Body, entity.bodyId).isOk() && entity.bodyId > 0)
        return entity;
    return std::nullopt;
}

/// What stands between the outer apostrophes of a literal that lists the ids.
UnicodeString wrappedIds(const std::vector<UnicodeString>& ids) {
    UnicodeString text;
    for (std::size_t at = 0; at < ids.size(); ++at) {
        if (!text.isEmpty())
            text += u",";
        if (at > 0)
            text += at % idsPerLine == 0 ? u"' \\\n       '" : u" ";
        text += ids[at];
    }
    return text;
}

} // namespace

/// Writes each run of entities of one kind and one body as one group, and each part and body only once.
class GeomMacroRecord::EntityListWriter {
public:
    EntityListWriter(const GeomMacroRecord& recorder, NVKIGeomSession session, UnicodeString variable,
                     UnicodeString& text)
        : m_recorder(recorder), m_session(std::move(session)), m_variable(std::move(variable)), m_text(text) {}

    void appendVariable(const UnicodeString& name) { m_text += m_variable + u".append( " + name + u" )\n"; }

    void add(const LabelledEntity& entity) {
        if (entity.bodyId != m_bodyId || entity.label.front() != m_letter)
            endGroup();
        m_bodyId = entity.bodyId;
        m_letter = entity.label.front();
        m_ids.push_back(GeomMacroRecordHelper().encodeLabelToId(entity.label));
    }

    void endGroup() {
        const std::vector<UnicodeString> ids = std::exchange(m_ids, {});
        const UnicodeString body = ids.empty() ? UnicodeString() : fetchBody();
        if (body.isEmpty())
            return;
        if (const PieceKind* kind = pieceKindOf(m_letter)) {
            m_text += u"_ids = '" + wrappedIds(ids) + u"'\n";
            m_text += m_variable + u".extend( " + body + u".get" + kind->listMethod + u"( ids = _ids ) )\n";
        } else {
            appendVariable(body);
        }
    }

private:
    /// Answers the variable of the group's body; empty if a script can't name the body.
    UnicodeString fetchBody() {
        UnicodeString& body = m_bodies[m_bodyId];
        if (body.isEmpty())
            m_text += m_recorder.recordGetParentBody(m_bodyId, m_session, body, m_parts);
        return body;
    }

    const GeomMacroRecord& m_recorder;
    NVKIGeomSession m_session;
    UnicodeString m_variable;
    UnicodeString& m_text;
    Variables m_parts;
    Variables m_bodies;

    int m_bodyId = 0;
    char m_letter = 0;
    std::vector<UnicodeString> m_ids;
};

UnicodeString GeomMacroRecord::recordBody(unsigned bodyId, const NVKIGeomSession& session, bool withPath,
                                          MacroObjectType& type) const {
    appfw::IEntity body;
    if (session->getBodyEntity(static_cast<std::int32_t>(bodyId), body).isFailure() || !body)
        return {};
    type = objectTypeOf(body->getEntityReference());
    return withPath ? body->getFullName().remove(0, appfw::rootAssemblyPath.size()) : body->getName();
}

UnicodeString GeomMacroRecord::recordGetParentBody(int bodyId, const NVKIGeomSession& session,
                                                   UnicodeString& bodyVariable, Variables& parts) const {
    bodyVariable.remove();
    const hrl::HRLIQueryTool queryTool = getHRLQueryTool();
    std::int32_t partId = 0;
    if (!queryTool || queryTool->getOwnerEntity(bodyId, hrl::VTKEntityType::Part, partId).isFailure())
        return {};

    MacroObjectType type = MacroObjectType::None;
    const UnicodeString path = recordBody(static_cast<unsigned>(bodyId), session, true, type);
    const std::int32_t slash = path.lastIndexOf(u'/');
    if (slash <= 0)
        return {};
    const UnicodeString partPath(path, 0, slash);
    const UnicodeString bodyName(path, slash + 1);

    const auto known = parts.find(partId);
    const UnicodeString part =
        known != parts.end() ? known->second : getMacroObjectName(partPath, MacroObjectType::Part);
    if (!part.isEmpty())
        bodyVariable = getMacroObjectName(path, type);
    if (bodyVariable.isEmpty())
        return {};

    UnicodeString text;
    if (parts.try_emplace(partId, part).second)
        text = part + u" = " + scriptModule() + u".getPart( pathName = " +
               scriptLiteral(scriptPathPrefix() + u"/" + partPath) + u" )\n";
    return text + bodyVariable + u" = " + part + u".get" + getterOf(type) + u"( name = " + scriptLiteral(bodyName) +
           u" )\n";
}

UnicodeString GeomMacroRecord::getRecordEntityString(const CAEData::EntityReference& reference,
                                                     UnicodeString& lines) const {
    lines.remove();
    const auto types = quietCast<appfw::ITypeBuffer>(ServiceCacheGeomPlugin::rootManager_);
    const appfw::IEntityManager manager = types ? types->getEntityManager(reference.typeId) : nullptr;
    return manager ? manager->getEntityReferenceMacroRecord(reference, lines) : UnicodeString();
}

UnicodeString GeomMacroRecord::recordEntityRef(const CAEData::EntityReference& reference,
                                               const UnicodeString& variable) const {
    if (isOfType(reference, Type::DatumPlane)) {
        UnicodeString lines;
        const UnicodeString name = getRecordEntityString(reference, lines);
        return withVariableRenamed(lines, name, variable);
    }

    const NVKIGeomSession session = getGeomSession();
    const hrl::HRLIQueryTool queryTool = getHRLQueryTool();
    const auto entity =
        reference.privateId != 0 && session && queryTool ? resolve(reference, session, queryTool) : std::nullopt;
    if (!entity)
        return {};
    const PieceKind* kind = pieceKindOf(entity->label.front());
    const UnicodeString id = GeomMacroRecordHelper().encodeLabelToId(entity->label);
    if (kind && id.isEmpty())
        return {};

    UnicodeString body;
    Variables parts;
    UnicodeString text = recordGetParentBody(entity->bodyId, session, body, parts);
    if (text.isEmpty() || (!kind && entity->label.front() != bodyLetter))
        return text;

    const char16_t* markerCall = markerCallOf(reference);
    const UnicodeString target = markerCall && kind && kind->temporary ? UnicodeString(kind->temporary) : variable;
    text += target + u" = " + body;
    text += kind ? UnicodeString(kind->method) + u"( id = " + id + u" )\n" : UnicodeString(u"\n");
    if (markerCall)
        text += variable + u" = " + target + markerCall;
    return text;
}

UnicodeString GeomMacroRecord::recordEntityList(const CAEData::EntityReferenceSequence& references,
                                                const UnicodeString& variable,
                                                const UnicodeString& collectionType) const {
    UnicodeString text = variable + u" = " + scriptModule() + u"." + collectionType + u"()\n";
    const NVKIGeomSession session = getGeomSession();
    const hrl::HRLIQueryTool queryTool = getHRLQueryTool();
    if (!session || !queryTool)
        return text;

    EntityListWriter writer(*this, session, variable, text);
    for (const CAEData::EntityReference& reference : references) {
        if (isOfType(reference, Type::DatumPlane) || markerCallOf(reference)) {
            UnicodeString lines;
            if (const UnicodeString name = getRecordEntityString(reference, lines); !name.isEmpty()) {
                text += lines;
                writer.appendVariable(name);
            }
        } else if (const auto entity = resolve(reference, session, queryTool)) {
            writer.add(*entity);
        }
    }
    writer.endGroup();
    return text;
}

UnicodeString GeomMacroRecord::recordCoordinateSystem(const CAEData::EntityReference& reference,
                                                      const UnicodeString& variable) const {
    const appfw::IRootManager& root = ServiceCacheGeomPlugin::rootManager_;
    const appfw::IEntity entity = root ? root->getEntity(reference) : nullptr;
    if (!entity)
        return {};
    return variable + u" = " + scriptModule() + u".getCoordinateSystem(name = " + scriptLiteral(entity->getName()) +
           u")";
}

UnicodeString GeomMacroRecord::recordCoordinateSystems(const CAEData::EntityReferenceSequence& references,
                                                       const UnicodeString& variable) const {
    const UnicodeString item = u"coordSystem_";
    UnicodeString text = variable + u" = " + scriptModule() + u".EntityCollection()\n";
    for (const CAEData::EntityReference& reference : references)
        if (const UnicodeString statement = recordCoordinateSystem(reference, item); !statement.isEmpty())
            text += statement + u"\n" + variable + u".append(" + item + u")\n";
    return text;
}

CAEData::EntityReferenceSequence GeomMacroRecord::convertHRLListToEntRefSequence(const hrl::HRLLongList& ids) const {
    CAEData::EntityReferenceSequence references;
    references.reserve(ids.size());
    for (const std::int32_t id : ids)
        references.push_back({.privateId = static_cast<std::uint32_t>(id)});
    return references;
}

} // namespace kyt::lumo::plugin::geometry
