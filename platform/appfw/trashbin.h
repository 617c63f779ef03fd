#pragma once

#include "platform/kernel/result.h"
#include "platform/objectmodel/object.h"

namespace kyt::lumo::appfw {

/// Keeps objects out of the model until they are wanted back. Implemented by the application framework.
class NVKITrashBinInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.NVKITrashBin";

    /// `usedKey` becomes the key that brings them back, which is another if `key` is taken.
    virtual NVKResult_24_8 moveToTrash(const UnicodeString& key, const TAV::ITAVObjectSequence& objects,
                                       UnicodeString& usedKey) = 0;
    virtual NVKResult_24_8 returnToActive(const UnicodeString& key) = 0;

    /// Objects that are filed as entities come back one by one. They may share a key, such as the empty one.
    virtual NVKResult_24_8 moveEntitiesToTrash(const UnicodeString& key, const TAV::ITAVObjectSequence& objects,
                                               UnicodeString& usedKey) = 0;
    virtual NVKResult_24_8 returnEntitiesToActive(const UnicodeString& key, const TAV::ITAVObjectSequence& objects) = 0;

    virtual NVKResult_24_8 getObjects(const UnicodeString& key, TAV::ITAVObjectSequence& objects) const = 0;

    /// Gives up what `moveToTrash` filed under the keys, for good. `removed` gets the keys that were in use.
    virtual NVKResult_24_8 removeKeys(const NVKSequence<UnicodeString>& keys, NVKSequence<UnicodeString>& removed) = 0;
};
using NVKITrashBin = NVKSmartPointer<NVKITrashBinInterface>;

/// The service "kyt.lumo.appfw.TrashBinFW".
class NVKITrashBinFactoryInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.NVKITrashBinFactory";

    virtual NVKResult_24_8 getTrashBin(NVKITrashBin& bin) = 0;
};
using NVKITrashBinFactory = NVKSmartPointer<NVKITrashBinFactoryInterface>;

} // namespace kyt::lumo::appfw
