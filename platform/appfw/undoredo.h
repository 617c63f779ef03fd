#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace kyt::lumo::appfw {

/// A change that can be taken back and made again. Implemented by whoever made the change.
class IURCommandInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IURCommand";

    virtual NVKResult_24_8 execute() = 0;
    virtual NVKResult_24_8 undo() = 0;

    /// What the user sees in the undo list.
    virtual UnicodeString description() const = 0;
};
using IURCommand = NVKSmartPointer<IURCommandInterface>;

} // namespace kyt::lumo::appfw
