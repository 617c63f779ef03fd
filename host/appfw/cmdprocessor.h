#pragma once

#include "platform/appfw/commands.h"
#include "platform/kernel/serviceobject.h"

#include <functional>
#include <map>
#include <vector>

namespace kyt::host {

/// One run of a command: what its body is asked, and what it answers beside its result.
struct CommandRun {
    lumo::appfw::CmdRequest request;

    NVKAny_24_8 returnValue;
    lumo::appfw::CmdParameters outputParameters;

    /// An `IURCommand` that undoes the run, or null.
    NVKIService undoCommand;
    bool cancelled = false;
    bool changedModel = false;

    /// The first parameter of that name as a `T`, if there is one and it can be converted.
    template <class T>
    std::optional<T> parameter(std::string_view name) const {
        const auto found = std::ranges::find(request.parameters, name, &lumo::appfw::CmdParameter::name);
        return found != request.parameters.end() ? found->value.template convertTo<T>() : std::nullopt;
    }
};

/// Finds and runs the commands that the plug-ins have registered.
class CmdProcessor final : public NVKImplements<lumo::appfw::ICmdProcessorInterface> {
public:
    using Body = std::function<NVKResult_24_8(CommandRun&)>;

    /// Takes the place of an earlier command of that name.
    void registerCommand(const std::string& pluginId, const std::string& commandName, Body body,
                         lumo::appfw::CmdOptions options = {});

    /// The request of every run so far.
    const std::vector<lumo::appfw::CmdRequest>& executedRequests() const { return m_executed; }

    /// Every `ITAVObject` that was handed in to be generated, in that order.
    const std::vector<NVKIService>& objectsToGenerate() const { return m_objectsToGenerate; }

    void shutDown();

    NVKResult_24_8 findCommand(const lumo::appfw::CmdIdentity& identity, lumo::appfw::CmdOptions& options) override;
    lumo::appfw::CmdOptions getCommandOptions(const lumo::appfw::CmdIdentity& identity) override;
    lumo::appfw::ICmdCommand createCommand(const lumo::appfw::CmdIdentity& identity) override;
    lumo::appfw::ICmdCommand createCommand(const lumo::appfw::CmdRequest& request) override;
    NVKResult_24_8 addGenerateObjects(const NVKSequence<NVKSmartPointer<TAV::ITAVObjectInterface>>& objects) override;

private:
    class Command;

    struct Registration {
        Body body;
        lumo::appfw::CmdOptions options;
    };

    const Registration* registrationOf(const lumo::appfw::CmdIdentity& identity) const;

    std::map<std::pair<std::string, std::string>, Registration> m_commands;
    std::vector<lumo::appfw::CmdRequest> m_executed;
    std::vector<NVKIService> m_objectsToGenerate;
};

} // namespace kyt::host
