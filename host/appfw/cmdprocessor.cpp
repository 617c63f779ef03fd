#include "host/appfw/cmdprocessor.h"

#include "host/kernel/faults.h"
#include "platform/appfw/undocommand.h"
#include "platform/objectmodel/object.h"

namespace kyt::host {

using namespace lumo::appfw;

class CmdProcessor::Command final : public NVKImplements<ICmdCommandInterface> {
public:
    Command(CmdProcessor& processor, Body body, CmdRequest request)
        : m_processor(&processor), m_body(std::move(body)), m_run{.request = std::move(request)} {}

    void setParameters(const CmdParameters& parameters) override { m_run.request.parameters = parameters; }

    NVKResult_24_8 execute() override {
        if (const auto fault = injectedFault(__func__))
            return *fault;
        m_run = {.request = m_run.request};
        m_processor->m_executed.push_back(m_run.request);
        return m_body(m_run);
    }

    NVKResult_24_8 execute(IURCommand& undoCommand, bool& cancelled, bool& changedModel) override {
        NVKResult_24_8 result = execute();
        undoCommand = IURCommand(m_run.undoCommand);
        cancelled = m_run.cancelled;
        changedModel = m_run.changedModel;
        return result;
    }

    NVKAny_24_8 getReturnValue() const override { return m_run.returnValue; }
    CmdParameters getOutputParameters() const override { return m_run.outputParameters; }

private:
    NVKSmartPointer<CmdProcessor> m_processor;
    Body m_body;
    CommandRun m_run;
};

void CmdProcessor::registerCommand(const std::string& pluginId, const std::string& commandName, Body body,
                                   CmdOptions options) {
    m_commands[{pluginId, commandName}] = {std::move(body), options};
}

void CmdProcessor::shutDown() {
    m_commands.clear();
    m_executed.clear();
    m_objectsToGenerate.clear();
}

const CmdProcessor::Registration* CmdProcessor::registrationOf(const CmdIdentity& identity) const {
    const auto found = m_commands.find({identity.pluginId, identity.commandName});
    return found != m_commands.end() ? &found->second : nullptr;
}

NVKResult_24_8 CmdProcessor::findCommand(const CmdIdentity& identity, CmdOptions& options) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const Registration* registration = registrationOf(identity);
    if (!registration)
        return genericFailure().addParam(identity.pluginId + " has no command " + identity.commandName);
    options = registration->options;
    return success();
}

CmdOptions CmdProcessor::getCommandOptions(const CmdIdentity& identity) {
    CmdOptions options;
    findCommand(identity, options);
    return options;
}

ICmdCommand CmdProcessor::createCommand(const CmdIdentity& identity) {
    CmdRequest request{.identity = identity, .options = getCommandOptions(identity)};
    request.options.runsAtOnce = false;
    return createCommand(request);
}

ICmdCommand CmdProcessor::createCommand(const CmdRequest& request) {
    const Registration* registration = registrationOf(request.identity);
    if (injectedFault(__func__) || !registration)
        return nullptr;
    const auto command = makeService<Command>(*this, registration->body, request);
    if (request.options.runsAtOnce)
        command->execute();
    return command;
}

NVKResult_24_8 CmdProcessor::addGenerateObjects(const TAV::ITAVObjectSequence& objects) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_objectsToGenerate.insert(m_objectsToGenerate.end(), objects.begin(), objects.end());
    return success();
}

} // namespace kyt::host
