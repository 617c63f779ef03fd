#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "plugins/geomplugin/utilities/history/geommacrorecord.h"

// The variables of a script, which the application's name manager keeps.
namespace kyt::lumo::plugin::geometry {
namespace {

using MacroObjectType = GeomMacroRecord::MacroObjectType;

constexpr const char16_t* scriptTypeNames[] = {
    u"model",       u"assembly",     u"part",           u"geom",         u"body",      u"solid",     u"surface",
    u"curve",       u"facetedSolid", u"facetedSurface", u"facetedCurve", u"point",     u"pointList", u"sketch",
    u"plane",       u"rectangle",    u"polyline",       u"spline",       u"arc",       u"circle",    u"ellipse",
    u"sketchPoint", u"fillet",       u"chamfer",        u"curve2D",      u"profile1D", u"polyData",  u"",
};
static_assert(std::size(scriptTypeNames) == static_cast<std::size_t>(MacroObjectType::None) + 1);

/// Keeps a name manager enabled for its own life. Each request answers the empty text if it fails, or if the manager
/// is null.
class Names {
public:
    explicit Names(appfw::IScriptNameManager manager)
        : m_manager(std::move(manager)), m_wasEnabled(m_manager && m_manager->isEnabled()) {
        if (m_manager)
            m_manager->setEnabled(true);
    }
    Names(const Names&) = delete;
    Names& operator=(const Names&) = delete;
    ~Names() {
        if (m_manager)
            m_manager->setEnabled(m_wasEnabled);
    }

    UnicodeString create(const UnicodeString& type, const UnicodeString& objectId) const {
        return ask(&Manager::createName, type, objectId);
    }
    UnicodeString current(const UnicodeString& type) const { return ask(&Manager::getCurrentName, type); }
    UnicodeString nameOf(const UnicodeString& objectId) const { return ask(&Manager::getNameOfObject, objectId); }
    UnicodeString objectOf(const UnicodeString& name) const { return ask(&Manager::getObjectOfName, name); }

private:
    using Manager = appfw::IScriptNameManagerInterface;

    UnicodeString ask(auto request, const auto&... arguments) const {
        UnicodeString answer;
        return m_manager && std::invoke(request, *m_manager, arguments..., answer).isOk() ? answer : UnicodeString();
    }

    appfw::IScriptNameManager m_manager;
    bool m_wasEnabled;
};

appfw::IScriptNameManager optionalManager() {
    return quietCast<appfw::IScriptNameManager>(GeomServiceUtility::getScriptNameMgr());
}

/// Raises the cast exception for a service that is no name manager.
appfw::IScriptNameManager requiredManager() {
    return appfw::IScriptNameManager(GeomServiceUtility::getScriptNameMgr());
}

} // namespace

const UnicodeString GeomMacroRecord::getScriptTypeName(MacroObjectType type) const {
    return scriptTypeNames[static_cast<std::size_t>(std::min(type, MacroObjectType::None))];
}

UnicodeString GeomMacroRecord::getMacroObjectId(const UnicodeString& path) const {
    if (sm_ustrModelScriptObjId.isEmpty()) {
        const Names names(optionalManager());
        if (const UnicodeString model = names.current(getScriptTypeName(MacroObjectType::Model)); !model.isEmpty())
            sm_ustrModelScriptObjId = names.objectOf(model);
    }
    if (sm_ustrModelScriptObjId.isEmpty() || path.isEmpty())
        return {};
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the path is a literal, so it ends in a null
    return sm_ustrModelScriptObjId + appfw::rootAssemblyPath.data() + path;
}

UnicodeString GeomMacroRecord::getMacroObjectName(const UnicodeString& path, MacroObjectType type) const {
    const UnicodeString id = getMacroObjectId(path);
    if (id.isEmpty() || type == MacroObjectType::None)
        return {};
    const Names names(requiredManager());
    const UnicodeString name = names.nameOf(id);
    return name.isEmpty() ? names.create(getScriptTypeName(type), id) : name;
}

UnicodeString GeomMacroRecord::getNewMacroObjectName(MacroObjectType type) const {
    const appfw::IScriptNameManager manager = requiredManager();
    const UnicodeString typeName = getScriptTypeName(type);
    return type == MacroObjectType::None ? UnicodeString() : Names(manager).create(typeName, typeName);
}

UnicodeString GeomMacroRecord::getCurrentMacorObjectName(MacroObjectType type) const {
    const appfw::IScriptNameManager manager = optionalManager();
    if (!manager || type == MacroObjectType::None)
        return {};
    const UnicodeString name = Names(manager).current(getScriptTypeName(type));
    return name.isEmpty() ? getNewMacroObjectName(type) : name;
}

} // namespace kyt::lumo::plugin::geometry
