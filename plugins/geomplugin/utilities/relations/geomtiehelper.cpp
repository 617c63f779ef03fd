/*
 * Looks up ties and their adapters by persistent id and reports ties that no adapter refers to.
 * Each search walks the current model: adapters come from the interactions of the parts and the
 * model, ties from the persistent container. With local queries on, the results stay in two maps
 * that serve later look-ups; with them off, a look-up leaves nothing behind. An empty map means
 * that no search has filled it yet, so clearing one is what forces a new search.
 */
#include "plugins/geomplugin/utilities/relations/geomtiehelper.h"

#include "platform/persistence/persistence.h"
#include "plugins/geomplugin/utilities/relations/modelaccess.h"

#include <iostream>
#include <ranges>

namespace kyt::lumo::plugin::geometry {

using namespace relations;

namespace {

/// Those of the last part first, and those of the model itself last.
TAV::ITAVGeomTieConnectorRepSequence adaptersOf(const TAV::ITAVModel& model) {
    TAV::ITAVGeomTieConnectorRepSequence adapters;
    if (!model)
        return adapters;

    NVKSequence<TAV::ITAVInteraction> interactions;
    // With the parts P1 and P2 the order is P2, P1, model. findTieAdapterByPersistId lets later
    // entries overwrite earlier ones, so this order decides which adapter wins a shared id.
    const TAV::ITAVPartSequence parts = model->getParts();
    for (const TAV::ITAVPart& part : parts | std::views::reverse)
        if (part)
            interactions.append(part->getInteractions());
    interactions.append(model->getInteractions());

    for (const TAV::ITAVInteraction& interaction : interactions)
        if (interaction)
            for (const TAV::ITAVObject& child : interaction->getChildrenByType(TAV::tieAdapterTypeName))
                if (child)
                    adapters.emplace_back(child);
    return adapters;
}

/// Oldest first, deleted ones too.
NVKSequence<TAV::ITAVGeomTie> tiesOf(const TAV::ITAVModel& model, const TAV::ITAVObjectFactory& factory) {
    // `model` and `factory` must not be null. Callers that want living ties only have to check
    // isDeleted themselves.
    NVKSequence<TAV::ITAVGeomTie> ties;
    if (const auto container = quietCast<CAEData::IContainer>(model->getPersistentObject()))
        for (const CAEData::IPersistentObject& stored : container->getObjectsOfTypes({TAV::geomTieTypeName}))
            if (const auto tie = quietCast<TAV::ITAVGeomTie>(factory->getTAVObject(stored)))
                ties.push_back(tie);
    return ties;
}

/// An adapter that has no persistent id yet takes that of its tie.
std::string settlePersistentId(const TAV::ITAVGeomTieConnectorRep& adapter) {
    // This can write to the model in the middle of a look-up. If the tie has no id either, the
    // result is empty and the caller leaves the adapter out of its map.
    std::string id = adapter->getPersistentId();
    if (const TAV::ITAVGeomTie tie = id.empty() ? adapter->getTie() : nullptr) {
        id = tie->getPersistentId();
        if (!id.empty())
            adapter->setPersistentId(id);
    }
    return id;
}

// Both passes of getAllTAVTieObject have to use this same key, or ties in use would be reported.
std::string reportKeyOf(const TAV::ITAVGeomTie& tie) {
    const TAV::ITAVGeometry geometry = tie->isGeometrySet() ? tie->getGeometry() : nullptr;
    return geometry ? geometry->getPersistentId() : tie->getPersistentId();
}

template <class Handle>
Handle cached(const std::map<std::string, Handle>& cache, const std::string& persistId) {
    const auto found = cache.find(persistId);
    return found != cache.end() ? found->second : nullptr;
}

} // namespace

GeomTieHelper& GeomTieHelper::instance() {
    static GeomTieHelper helper;
    return helper;
}

void GeomTieHelper::setLocalGeomTieQuery(bool local) {
    m_localGeomTieQuery = local;
    // The maps are cleared even if the switch keeps its value, so calling this again with true
    // makes the next look-up search the model anew.
    m_geomTieCache.clear();
    m_tieAdapterCache.clear();
}

bool GeomTieHelper::findTieAdapterByPersistId(const std::string& persistId,
                                              TAV::ITAVGeomTieConnectorRepSequence& adapters) {
    // In local mode a search that finds no adapter leaves the map empty, so the next call searches
    // again.
    if (!m_localGeomTieQuery || m_tieAdapterCache.empty())
        for (const TAV::ITAVGeomTieConnectorRep& adapter : adaptersOf(currentModel()))
            if (const std::string id = settlePersistentId(adapter); !id.empty())
                m_tieAdapterCache[id] = adapter;

    if (const auto adapter = cached(m_tieAdapterCache, persistId))
        adapters.push_back(adapter);
    // Without local queries the map only serves this one call.
    if (!m_localGeomTieQuery)
        m_tieAdapterCache.clear();
    return !adapters.empty();
}

bool GeomTieHelper::findTieAdapterByTieId(int tieId, TAV::ITAVGeomTieConnectorRep& adapter) {
    const NVKIGeomCommonService common = commonService();
    if (!common)
        return false;
    std::string persistId;
    std::int32_t kind = 0;
    common->getPersistentId(tieId, persistId, kind);

    // Starts empty, so a true answer means that front() exists. On failure `adapter` keeps its
    // value.
    TAV::ITAVGeomTieConnectorRepSequence found;
    if (!findTieAdapterByPersistId(persistId, found))
        return false;
    adapter = found.front();
    return true;
}

TAV::ITAVGeomTie GeomTieHelper::getGeomTie(const std::string& persistId) {
    if (m_localGeomTieQuery && !m_geomTieCache.empty())
        return cached(m_geomTieCache, persistId);

    const TAV::ITAVModel model = currentModel();
    const TAV::ITAVObjectFactory factory = objectFactory();
    if (!model || !factory)
        return nullptr;
    try {
        // Filled apart from the member, so that an exception halfway can't leave a partial map
        // that would pass for a complete one.
        std::map<std::string, TAV::ITAVGeomTie> found;
        for (const TAV::ITAVGeomTie& tie : tiesOf(model, factory)) {
            if (tie->isDeleted())
                continue;
            // Local mode has to go through all ties to fill the map; otherwise the first living
            // match ends the search.
            if (m_localGeomTieQuery)
                found[tie->getPersistentId()] = tie;
            else if (tie->getPersistentId() == persistId)
                return tie;
        }
        // Only a search that came to its end may fill the cache.
        m_geomTieCache = std::move(found);
        // Without local queries `found` is still empty here, so this gives null for an id that
        // wasn't met.
        return cached(m_geomTieCache, persistId);
    } catch (...) {
        return nullptr;
    }
}

bool GeomTieHelper::getAllTAVTieObject() {
    const TAV::ITAVModel model = currentModel();
    const TAV::ITAVObjectFactory factory = objectFactory();
    if (!model || !factory)
        return false;

    // The first pass collects the keys that living adapters refer to, the second reports the ties
    // whose key isn't among them. Deleted ties are not left out of the second pass.
    absl::flat_hash_set<std::string> referenced;
    for (const TAV::ITAVGeomTieConnectorRep& adapter : adaptersOf(model)) {
        if (adapter->isDeleted())
            continue;
        // Without a tie to ask, the adapter's own id stands in, so a tie object with that key
        // counts as referred to.
        if (!adapter->getTie())
            referenced.insert(adapter->getPersistentId());
        // The vertex ties count as well as the main tie; each of the three may be null.
        for (const TAV::ITAVGeomTie& tie :
             {adapter->getTie(), adapter->getFirstVertexTie(), adapter->getSecondVertexTie()})
            if (tie)
                referenced.insert(reportKeyOf(tie));
    }

    for (const TAV::ITAVGeomTie& tie : tiesOf(model, factory))
        if (const std::string key = reportKeyOf(tie); !referenced.contains(key))
            std::cerr << "out ITAVGeomTie persistentId = " << key << '\n' << std::flush;
    return true;
}

} // namespace kyt::lumo::plugin::geometry
