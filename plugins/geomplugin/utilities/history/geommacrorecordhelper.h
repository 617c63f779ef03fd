#pragma once

#include "platform/kernel/sequence.h"
#include "plugins/geomplugin/utilities/export.h"

#include <string>

namespace kyt::lumo::plugin::geometry {

/// Turns a label such as "F 12_345", which names the operation that made an entity and the entity within it, into the
/// one number by which scripts know the entity.
class GEOMUTIL_EXPORT GeomMacroRecordHelper {
public:
    /// What the label doesn't hold is 0.
    void decodeOperationIdAndEntityId(const std::string& label, unsigned& operationId, unsigned& entityId) const;

    /// Small ids stand side by side: 3 and 42 give 342. Others follow the number of the entity id's digits and
    /// `marker` zeros: 12 and 345 give 312345. Answers 0 for what doesn't fit.
    u64 encodeTwoIdsToLong(unsigned operationId, unsigned entityId, unsigned marker) const;

    /// 0, or the empty text, for a label that doesn't decode.
    u64 encodeLabelToIdNumber(const std::string& label) const;
    UnicodeString encodeLabelToId(const std::string& label) const;

    /// As `idsToNumericalUString` writes their numbers.
    UnicodeString encodeLabelsToIds(const NVKSequence<std::string>& labels) const;

    /// Appends the ids ascending, each once, and runs as ranges: "3-5,7,10-11".
    void idsToNumericalUString(const NVKSequence<int>& ids, UnicodeString& text) const;
    void idsToNumericalUString(const NVKSequence<u64>& ids, UnicodeString& text) const;

    /// Appends them as they are: "[1,2,3]".
    void recordNumericSequenceWithoutUint(const NVKSequence<int>& values, UnicodeString& text) const;
};

} // namespace kyt::lumo::plugin::geometry
