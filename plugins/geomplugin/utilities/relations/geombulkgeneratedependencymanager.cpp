/*
 * Turns a list of changed instances or body ids into the sensors that depend on them. The options
 * are read once into a table from kinds to type names, which is then inverted to give the kinds of
 * each type. A question takes the type names of its kinds, fetches the sensors of those types from
 * the instrumentation container, wraps them in dependency objects and keeps those that its
 * predicate accepts. Both tables are static and have to be loaded before they are read, which
 * affectedObjects sees to.
 */
#include "plugins/geomplugin/utilities/relations/geombulkgeneratedependencymanager.h"

#include "platform/objectmodel/sensors.h"
#include "platform/persistence/persistence.h"
#include "plugins/geomplugin/utilities/environment/geommacro.h"
#include "plugins/geomplugin/utilities/framework/tavcompare.h"
#include "plugins/geomplugin/utilities/relations/modelaccess.h"

#include <absl/container/flat_hash_set.h>

#include <mutex>

namespace kyt::lumo::plugin::geometry {

using namespace relations;

namespace {

constexpr std::pair<enum_DEPENDENCY_type, const char16_t*> optionOfKind[] = {
    {DEPENDENCY_GEOM_PART, u"GeomPlugin.Dependency.GeomPart"},
    {DEPENDENCY_GEOM_BODY, u"GeomPlugin.Dependency.GeomBody"},
    {DEPENDENCY_GEOMETRY, u"GeomPlugin.Dependency.Geometry"},
};

// Searches the stored model and has the factory turn the first hit into its object model
// counterpart. Null as soon as one step has nothing to give.
TAV::ITAVInstrumentationContainer instrumentationContainer() {
    const TAV::ITAVModel model = currentModel();
    const auto stored = model ? quietCast<CAEData::IModel>(model->getPersistentObject()) : nullptr;
    const TAV::ITAVObjectFactory factory = objectFactory();
    if (!stored || !factory)
        return nullptr;
    const auto container = firstOrNull(stored->search({.typeName = TAV::instrumentationContainerTypeName}));
    return container ? quietCast<TAV::ITAVInstrumentationContainer>(factory->getTAVObject(container)) : nullptr;
}

ObjectsByTypeName getTAVSensorsByTypeNames(const NVKSequence<UnicodeString>& typeNames) {
    ObjectsByTypeName sensors;
    // A type listed under two kinds comes twice in `typeNames`; try_emplace keeps the first
    // result, so its sensors aren't doubled. Types without sensors get no entry.
    if (const auto container = typeNames.empty() ? nullptr : instrumentationContainer())
        for (const UnicodeString& typeName : typeNames)
            if (TAV::ITAVObjectSequence found = container->getContainedObjects(typeName); !found.empty())
                sensors.try_emplace(typeName, std::move(found));
    return sensors;
}

/// 0 if it can't be read.
std::int32_t getGeomBodyId(const TAV::ITAVGeomBody& body) {
    const auto stored = body ? quietCast<CAEData::IGeomBody>(body->getPersistentObject()) : nullptr;
    CAEData::GeomEntityInfo info;
    return stored && stored->getGeomEntityInfo(info).isOk() ? info.id : 0;
}

} // namespace

DependencyDefData GeomBulkGenerateDependencyManager::m_dependencyDefData;
DependencyDefDataEx GeomBulkGenerateDependencyManager::m_dependencyDefDataEx;

// If the options list A and B for bodies and A for geometry, the inverse maps A to both kinds and
// B to the body kind alone.
NVKResult_24_8 GeomBulkGenerateDependencyManager::loadDependencyData() {
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        for (const auto& [kind, option] : optionOfKind) {
            NVKSequence<UnicodeString> typeNames;
            GeomMacro::getStringSequence(option, false, typeNames);
            // An empty set must not be stored, because setDefaultDependencyData takes any entry as
            // a sign that the options have listed something.
            if (!typeNames.empty())
                m_dependencyDefData.typeNamesByKind[kind] = std::set(typeNames.begin(), typeNames.end());
        }
        // Has to run before the inversion, or the default type would be missing from
        // kindsByTypeName and its sensors would be passed over.
        setDefaultDependencyData();

        DependencyDefDataEx inverse;
        for (const auto& [kind, typeNames] : m_dependencyDefData.typeNamesByKind)
            for (const UnicodeString& typeName : typeNames)
                inverse.kindsByTypeName[typeName].insert(kind);
        m_dependencyDefDataEx = std::move(inverse);
    });
    return success();
}

NVKResult_24_8 GeomBulkGenerateDependencyManager::setDefaultDependencyData() {
    // One type under a single kind is enough to keep the defaults out for all kinds. With the
    // defaults in force no type is listed for parts, so a question about changed parts finds
    // nothing.
    if (auto& table = m_dependencyDefData.typeNamesByKind; table.empty())
        for (const enum_DEPENDENCY_type kind : {DEPENDENCY_GEOM_BODY, DEPENDENCY_GEOMETRY})
            table[kind].emplace(TAV::motionEnvelopeSensorTypeName);
    return success();
}

NVKSequence<UnicodeString> GeomBulkGenerateDependencyManager::getTypeNames(const Kinds& kinds) {
    const auto& table = m_dependencyDefData.typeNamesByKind;
    NVKSequence<UnicodeString> typeNames;
    for (const enum_DEPENDENCY_type kind : kinds)
        if (const auto listed = table.find(kind); listed != table.end())
            typeNames.append(toSequence(listed->second));
    return typeNames;
}

ObjectsByTypeName GeomBulkGenerateDependencyManager::getTAVSensors(const Kinds& kinds) {
    return getTAVSensorsByTypeNames(getTypeNames(kinds));
}

// `kinds` only chooses the candidates. Each candidate then gets all the kinds that the inverse
// table has for its type, so a part question can still use the body and geometry kinds to find the
// bodies.
template <class Predicate>
TAV::ITAVObjectSequence GeomBulkGenerateDependencyManager::affectedObjects(const Kinds& kinds, Predicate isAffected) {
    loadDependencyData();
    const auto candidates = createDependencyObjectCollection(getTAVSensors(kinds), m_dependencyDefDataEx);
    TAV::ITAVObjectSequence affected;
    for (const std::shared_ptr<IGeomDependencyObject>& candidate : *candidates)
        if (isAffected(*candidate))
            affected.push_back(candidate->getTAVObject());
    return affected;
}

TAV::ITAVObjectSequence
GeomBulkGenerateDependencyManager::getPartChangedDependencyTAVObjects(const TAV::ITAVInstanceSequence& changed) const {
    // Returning here also spares the loading of the options and the search of the model.
    if (changed.empty())
        return {};
    // Uses the ordering of TAVCompare, as getDependencyInstances does. That method gives only the
    // first instance of a part, so only such an instance can match here.
    const std::set<TAV::ITAVInstance, TAVCompare> instances(changed.begin(), changed.end());
    return affectedObjects({DEPENDENCY_GEOM_PART}, [&](const IGeomDependencyObject& object) {
        return std::ranges::any_of(object.getDependencyInstances(),
                                   [&](const TAV::ITAVInstance& instance) { return instances.contains(instance); });
    });
}

TAV::ITAVObjectSequence
GeomBulkGenerateDependencyManager::getBodyChangedDependencyTAVObjects(const hrl::HRLLongList& changed) const {
    if (changed.empty())
        return {};
    const absl::flat_hash_set<std::int32_t> ids(changed.begin(), changed.end());
    return affectedObjects({DEPENDENCY_GEOM_BODY, DEPENDENCY_GEOMETRY}, [&](const IGeomDependencyObject& object) {
        return std::ranges::any_of(object.getDependencyGeomBodies(),
                                   [&](const TAV::ITAVGeomBody& body) { return ids.contains(getGeomBodyId(body)); });
    });
}

TAV::ITAVObjectSequence GeomBulkGenerateDependencyManager::getBodyChangedDependencyTAVObjects(
    const hrl::HRLLongList& first, const hrl::HRLLongList& second, const hrl::HRLLongList& third) const {
    // Joining the lists first means one pass over the sensors and no sensor twice in the answer:
    // {3, 5}, {5} and {} become the id set {3, 5}.
    hrl::HRLLongList changed = first;
    changed.append(second);
    changed.append(third);
    return getBodyChangedDependencyTAVObjects(changed);
}

} // namespace kyt::lumo::plugin::geometry
