#include "plugins/geomplugin/utilities/history/geommacrorecordhelper.h"

#include "platform/kernel/stringutility.h"

#include <charconv>
#include <limits>
#include <vector>

namespace kyt::lumo::plugin::geometry {
namespace {

unsigned idFrom(std::string_view digits) {
    return static_cast<unsigned>(std::max(stringToInt32(digits).value_or(0), 0));
}

/// Orders them as 64 unsigned bits, so that negative ones come last.
template <class Id>
UnicodeString rangesOf(const NVKSequence<Id>& unordered) {
    std::vector<u64> ids(unordered.begin(), unordered.end());
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

    std::string text;
    for (std::size_t first = 0, last = 0; first < ids.size(); first = ++last) {
        while (last + 1 < ids.size() && ids[last + 1] == ids[last] + 1)
            ++last;
        if (first > 0)
            text += ',';
        text += std::to_string(static_cast<Id>(ids[first]));
        if (last > first)
            text.append("-").append(std::to_string(static_cast<Id>(ids[last])));
    }
    return ustringFromString(text);
}

} // namespace

void GeomMacroRecordHelper::decodeOperationIdAndEntityId(const std::string& label, unsigned& operationId,
                                                         unsigned& entityId) const {
    operationId = 0;
    entityId = 0;
    const std::string_view text = label;
    const std::size_t underscore = text.rfind('_');
    if (underscore == text.npos)
        return;
    entityId = idFrom(text.substr(underscore + 1));
    if (const std::size_t blank = text.find(' '); blank < underscore)
        operationId = idFrom(text.substr(blank + 1, underscore - blank - 1));
}

u64 GeomMacroRecordHelper::encodeTwoIdsToLong(unsigned operationId, unsigned entityId, unsigned marker) const {
    if (operationId < 10 && entityId < 100 && marker == 0)
        return entityId >= 10     ? operationId * 100 + entityId
               : operationId == 1 ? entityId
                                  : operationId * 10 + entityId;
    if (marker > std::numeric_limits<u64>::digits10)
        return 0;

    const std::string entity = std::to_string(entityId);
    const std::string digits =
        std::to_string(entity.size()) + std::string(marker, '0') + std::to_string(operationId) + entity;
    u64 number = 0; // Stays so if the digits are too many.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

u64 GeomMacroRecordHelper::encodeLabelToIdNumber(const std::string& label) const {
    unsigned operationId = 0;
    unsigned entityId = 0;
    decodeOperationIdAndEntityId(label, operationId, entityId);
    return operationId != 0 && entityId != 0 ? encodeTwoIdsToLong(operationId, entityId, label.starts_with('S')) : 0;
}

UnicodeString GeomMacroRecordHelper::encodeLabelToId(const std::string& label) const {
    const u64 number = encodeLabelToIdNumber(label);
    return number != 0 ? ustringFromString(std::to_string(number)) : UnicodeString();
}

UnicodeString GeomMacroRecordHelper::encodeLabelsToIds(const NVKSequence<std::string>& labels) const {
    NVKSequence<u64> numbers;
    numbers.reserve(labels.size());
    for (const std::string& label : labels)
        numbers.push_back(encodeLabelToIdNumber(label));
    return rangesOf(numbers);
}

void GeomMacroRecordHelper::idsToNumericalUString(const NVKSequence<int>& ids, UnicodeString& text) const {
    text += rangesOf(ids);
}

void GeomMacroRecordHelper::idsToNumericalUString(const NVKSequence<u64>& ids, UnicodeString& text) const {
    text += rangesOf(ids);
}

void GeomMacroRecordHelper::recordNumericSequenceWithoutUint(const NVKSequence<int>& values,
                                                             UnicodeString& text) const {
    std::string items;
    for (const int value : values)
        items.append(items.empty() ? "" : ",").append(stringFromInt32(value));
    text += u"[" + ustringFromString(items) + u"]";
}

} // namespace kyt::lumo::plugin::geometry
