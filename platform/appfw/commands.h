#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace NVK::TAV {
class ITAVObjectInterface;
} // namespace NVK::TAV

namespace kyt::lumo::appfw {

class IURCommandInterface;

using CmdParameter = NVKNamedValue;
using CmdParameters = NVKNamedValues;

/// Names one command of one plug-in.
struct CmdIdentity {
    std::string pluginId;
    std::string commandName;

    /// What the command is aimed at; usually null.
    NVKIService service;
};

/// How the processor is to treat a command. Start from what it answers for that command.
struct CmdOptions {
    /// The processor runs the command as it creates it; otherwise the caller does.
    bool runsAtOnce = true;

    /// The command has an undo entry of its own; otherwise the caller takes its undoable command.
    bool hasOwnUndoEntry = true;

    /// The command brings the display up to date.
    bool refreshesDisplay = false;
};

struct CmdRequest {
    CmdIdentity identity;
    CmdParameters parameters;
    CmdOptions options;
};

/// One run of a command. Implemented by the plug-in that has the command.
class ICmdCommandInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.ICmdCommand";

    virtual void setParameters(const CmdParameters& parameters) = 0;
    virtual NVKResult_24_8 execute() = 0;

    /// Also hands out what undoes the run, if anything does.
    virtual NVKResult_24_8 execute(NVKSmartPointer<IURCommandInterface>& undoCommand, bool& cancelled,
                                   bool& changedModel) = 0;

    virtual NVKAny_24_8 getReturnValue() const = 0;
    virtual CmdParameters getOutputParameters() const = 0;
};
using ICmdCommand = NVKSmartPointer<ICmdCommandInterface>;

/// Finds and makes the commands of all plug-ins. Implemented by the application framework.
class ICmdProcessorInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.ICmdProcessor";

    /// Events of the domain `EventDomain::cmdProcessor`. They come in pairs, which may nest.
    static constexpr std::int32_t showWaitCursorEvent = 20;
    static constexpr std::int32_t stopWaitCursorEvent = 21;

    /// Fails, and leaves `options` alone, for an unknown command.
    virtual NVKResult_24_8 findCommand(const CmdIdentity& identity, CmdOptions& options) = 0;

    /// As `findCommand`, with the default options for an unknown command.
    virtual CmdOptions getCommandOptions(const CmdIdentity& identity) = 0;

    /// A command without parameters that has not run; null for an unknown one.
    virtual ICmdCommand createCommand(const CmdIdentity& identity) = 0;

    /// Null for an unknown command.
    virtual ICmdCommand createCommand(const CmdRequest& request) = 0;

    /// Notes objects that have to be generated again when the running command is over.
    virtual NVKResult_24_8
    addGenerateObjects(const NVKSequence<NVKSmartPointer<TAV::ITAVObjectInterface>>& objects) = 0;
};
using ICmdProcessor = NVKSmartPointer<ICmdProcessorInterface>;

} // namespace kyt::lumo::appfw
