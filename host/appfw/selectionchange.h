#pragma once

#include "platform/appfw/selectionmanager.h"

#include <absl/container/flat_hash_set.h>

namespace kyt::host {

/// What `current` becomes when `given` replaces, joins, leaves or toggles it. The items that stay keep their order,
/// new ones follow in theirs, and none comes twice. Two items are the same when `keyOf` gives the same for them.
template <class Item, class KeyOf>
NVKSequence<Item> changedSelection(NVKSequence<Item> current, lumo::appfw::SelectionChangeMode mode,
                                   const NVKSequence<Item>& given, KeyOf keyOf) {
    using enum lumo::appfw::SelectionChangeMode;
    const auto keysOf = [&](const NVKSequence<Item>& items) {
        absl::flat_hash_set<std::invoke_result_t<KeyOf, Item>> keys;
        for (const Item& item : items)
            keys.insert(keyOf(item));
        return keys;
    };

    if (mode == Replace)
        current.clear();
    auto seen = keysOf(current);
    if (mode == Remove || mode == Toggle)
        current.eraseIf([&, leaving = keysOf(given)](const Item& item) { return leaving.contains(keyOf(item)); });
    if (mode != Remove)
        for (const Item& item : given)
            if (seen.insert(keyOf(item)).second)
                current.push_back(item);
    return current;
}

/// Tells references apart, for hashing and for ordering.
inline auto keyOfReference(const CAEData::EntityReference& reference) {
    return std::tuple(reference.service.instanceId(), reference.typeId, reference.privateId, reference.subId);
}

} // namespace kyt::host
