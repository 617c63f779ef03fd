#pragma once

#include "platform/appfw/undocommand.h"
#include "platform/objectmodel/undoredo.h"

namespace kyt::lumo::appfw {

/// Several commands that are undone and redone as one.
class IURMacroInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IURMacro";

    virtual NVKResult_24_8 addCommand(const IURCommand& command) = 0;
};
using IURMacro = NVKSmartPointer<IURMacroInterface>;

/// The application's one history of commands. Implemented by the application framework.
class IURUndoStackInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IURUndoStack";

    /// Takes a command that has run already, and drops what could be redone.
    virtual NVKResult_24_8 push(const IURCommand& command) = 0;

    /// The commands that can be undone. Headers don't count.
    virtual std::int64_t getSize() const = 0;
    virtual NVKResult_24_8 clear() = 0;

    /// The commands that are pushed from now on stand under this header.
    virtual NVKResult_24_8 pushHeader(const UnicodeString& text) = 0;
    virtual std::int64_t getCountUnderHeader(const UnicodeString& text) const = 0;

    /// The commands under the header become one with its text, if it is to `keep` them; else they are dropped.
    virtual NVKResult_24_8 removeHeader(const UnicodeString& text, bool keep) = 0;

    /// What is recorded there is undone with the command that is pushed next.
    virtual TAV::ITAVChangeRecorder getChangeRecorder() = 0;
};
using IURUndoStack = NVKSmartPointer<IURUndoStackInterface>;

/// Switches the tools and menus of the application. Implemented by the application framework.
class IModesBehaviorControllerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IModesBehaviorController";

    virtual NVKResult_24_8 enterMode(const std::string& mode) = 0;
    virtual NVKResult_24_8 leaveMode(const std::string& mode) = 0;
};
using IModesBehaviorController = NVKSmartPointer<IModesBehaviorControllerInterface>;

} // namespace kyt::lumo::appfw
