#pragma once

#include "platform/appfw/trashbin.h"
#include "platform/kernel/serviceobject.h"

#include <map>
#include <vector>

namespace kyt::host {

/// The one trash bin, and its own factory. An object counts as deleted while it lies there.
class TrashBin final
    : public NVKImplements<lumo::appfw::NVKITrashBinInterface, lumo::appfw::NVKITrashBinFactoryInterface> {
public:
    /// Those that `moveToTrash` has used, ascending.
    std::vector<UnicodeString> keys() const;

    void shutDown();

    NVKResult_24_8 getTrashBin(lumo::appfw::NVKITrashBin& bin) override;

    NVKResult_24_8 moveToTrash(const UnicodeString& key, const TAV::ITAVObjectSequence& objects,
                               UnicodeString& usedKey) override;
    NVKResult_24_8 returnToActive(const UnicodeString& key) override;
    NVKResult_24_8 moveEntitiesToTrash(const UnicodeString& key, const TAV::ITAVObjectSequence& objects,
                                       UnicodeString& usedKey) override;
    NVKResult_24_8 returnEntitiesToActive(const UnicodeString& key, const TAV::ITAVObjectSequence& objects) override;
    NVKResult_24_8 getObjects(const UnicodeString& key, TAV::ITAVObjectSequence& objects) const override;
    NVKResult_24_8 removeKeys(const NVKSequence<UnicodeString>& keys, NVKSequence<UnicodeString>& removed) override;

private:
    std::map<UnicodeString, TAV::ITAVObjectSequence> m_filings;
    /// By their object ids.
    std::map<UnicodeString, std::map<u64, TAV::ITAVObject>> m_entities;
};

} // namespace kyt::host
