#pragma once

#include "platform/appfw/commands.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry::Utility {

/// Runs commands through the application's command processor, which it keeps once it has found it.
class GEOMUTIL_EXPORT CommandExecutive {
public:
    /// Runs a command of the geometry plug-in and answers its result; the generic failure if there is no such command.
    static NVKResult_24_8 execute(const std::string& commandName, const appfw::CmdParameters& parameters);

    /// Also hands out what the command answers, even if it fails.
    static NVKResult_24_8 execute(const std::string& commandName, const appfw::CmdParameters& parameters,
                                  NVKAny_24_8& returnValue, appfw::CmdParameters& outputParameters);

    /// A command that has not run; null if there is none of that name.
    static appfw::ICmdCommand getCommand(const std::string& pluginId, const std::string& commandName);

private:
    static appfw::ICmdProcessor getCmdProcessor();
};

} // namespace kyt::lumo::plugin::geometry::Utility
