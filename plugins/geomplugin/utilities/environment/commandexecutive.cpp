/*
 * Runs a command by name: the processor creates it, it gets its parameters, runs, and is then
 * asked for its answers. The short `execute` drops those answers, and `getCommand` lets a caller
 * do the steps itself, also for another plug-in.
 */
#include "plugins/geomplugin/utilities/environment/commandexecutive.h"

#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry::Utility {

NVKResult_24_8 CommandExecutive::execute(const std::string& commandName, const appfw::CmdParameters& parameters) {
    NVKAny_24_8 returnValue;
    appfw::CmdParameters outputParameters;
    return execute(commandName, parameters, returnValue, outputParameters);
}

NVKResult_24_8 CommandExecutive::execute(const std::string& commandName, const appfw::CmdParameters& parameters,
                                         NVKAny_24_8& returnValue, appfw::CmdParameters& outputParameters) {
    const appfw::ICmdCommand command = getCommand(PluginId::geometry, commandName);
    // On this path the caller's two output arguments are left as they were.
    if (!command)
        return genericFailure();
    command->setParameters(parameters);
    NVKResult_24_8 result = command->execute();
    // Read after the run and without looking at the result, so a failed command's answers reach
    // the caller too.
    returnValue = command->getReturnValue();
    outputParameters = command->getOutputParameters();
    return result;
}

appfw::ICmdCommand CommandExecutive::getCommand(const std::string& pluginId, const std::string& commandName) {
    const appfw::ICmdProcessor processor = getCmdProcessor();
    return processor ? processor->createCommand(appfw::CmdIdentity{pluginId, commandName}) : nullptr;
}

appfw::ICmdProcessor CommandExecutive::getCmdProcessor() {
    // Only a processor that was found is kept. While there is none, each call looks again, so
    // calling too early does no lasting harm.
    static appfw::ICmdProcessor processor;
    if (!processor)
        processor = quietCast<appfw::ICmdProcessor>(GeomServiceUtility::getCmdProcessor());
    return processor;
}

} // namespace kyt::lumo::plugin::geometry::Utility
