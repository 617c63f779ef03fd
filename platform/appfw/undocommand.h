#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace kyt::lumo::appfw {

/// A change of the model that can be taken back and made again. Implemented by whoever made the change.
class IURCommandInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IURCommand";

    virtual NVKResult_24_8 execute() = 0;
    virtual NVKResult_24_8 undo() = 0;
    virtual UnicodeString description() const = 0;
};
using IURCommand = NVKSmartPointer<IURCommandInterface>;
using IURCommandSeq = NVKSequence<IURCommand>;

/// Implemented by a command that wants to know when the undo stack drops it.
class IURRemoveCallbackInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IURRemoveCallback";

    virtual void onRemove() = 0;
};
using IURRemoveCallback = NVKSmartPointer<IURRemoveCallbackInterface>;

} // namespace kyt::lumo::appfw
