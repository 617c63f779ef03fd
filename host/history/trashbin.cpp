/*
 * Files objects under keys and marks them as deleted, so that they can be brought back later.
 * There are two separate stores: `m_filings` holds a whole sequence per key, which returns as one,
 * and `m_entities` holds objects by id, which can return one by one. Each move or return changes
 * the store first and then the marks on the objects.
 */
#include "host/history/trashbin.h"

#include "host/kernel/faults.h"
#include "host/objectmodel/object.h"

#include <ranges>

namespace kyt::host {
namespace {

void setDeleted(const TAV::ITAVObjectSequence& objects, bool deleted) {
    for (const TAV::ITAVObject& handle : objects)
        if (const auto object = implementationOf<Object>(handle))
            object->setDeleted(deleted);
}

} // namespace

// Lists the filings only, not keys used just for entities.
std::vector<UnicodeString> TrashBin::keys() const {
    const auto keys = m_filings | std::views::keys;
    return {keys.begin(), keys.end()};
}

void TrashBin::shutDown() {
    // The objects keep their deleted marks, as nothing is returned here.
    m_filings.clear();
    m_entities.clear();
}

NVKResult_24_8 TrashBin::getTrashBin(lumo::appfw::NVKITrashBin& bin) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    bin.attach(this);
    return success();
}

NVKResult_24_8 TrashBin::moveToTrash(const UnicodeString& key, const TAV::ITAVObjectSequence& objects,
                                     UnicodeString& usedKey) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    usedKey = key;
    // An existing filing is never replaced: if "a" is taken, "a+" is tried, then "a++", and an
    // empty key becomes "+". Callers need `usedKey` to get the objects back.
    while (usedKey.isEmpty() || !m_filings.try_emplace(usedKey, objects).second)
        usedKey += u'+';
    setDeleted(objects, true);
    return success();
}

NVKResult_24_8 TrashBin::returnToActive(const UnicodeString& key) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // Takes the filing out as it is found, so returning the same key again fails.
    const auto filing = m_filings.extract(key);
    if (filing)
        setDeleted(filing.mapped(), false);
    return successIf(!filing.empty());
}

NVKResult_24_8 TrashBin::moveEntitiesToTrash(const UnicodeString& key, const TAV::ITAVObjectSequence& objects,
                                             UnicodeString& usedKey) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    for (const TAV::ITAVObject& object : objects)
        if (object)
            m_entities[key].emplace(object->getObjectId(), object);
    usedKey = key;
    setDeleted(objects, true);
    return success();
}

NVKResult_24_8 TrashBin::returnEntitiesToActive(const UnicodeString& key, const TAV::ITAVObjectSequence& objects) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    TAV::ITAVObjectSequence filed;
    for (const TAV::ITAVObject& object : objects)
        if (object && m_entities[key].erase(object->getObjectId()))
            filed.push_back(object);
    setDeleted(filed, false);
    // With two of three objects filed, those two become active again although the call fails.
    return successIf(filed.size() == objects.size());
}

NVKResult_24_8 TrashBin::getObjects(const UnicodeString& key, TAV::ITAVObjectSequence& objects) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const auto filing = m_filings.find(key);
    // An unknown key gives an empty list and success. The filing comes first, then the entities
    // under the same key.
    objects = filing != m_filings.end() ? filing->second : TAV::ITAVObjectSequence();
    if (const auto entities = m_entities.find(key); entities != m_entities.end())
        for (const auto& [id, object] : entities->second)
            objects.push_back(object);
    return success();
}

NVKResult_24_8 TrashBin::removeKeys(const NVKSequence<UnicodeString>& keys, NVKSequence<UnicodeString>& removed) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    for (const UnicodeString& key : keys)
        if (m_filings.erase(key))
            removed.push_back(key);
    return success();
}

} // namespace kyt::host
