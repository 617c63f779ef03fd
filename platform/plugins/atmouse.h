#pragma once

#include "platform/kernel/basics.h"

#include <array>
#include <string>

// The panel that the shell plug-in shows at the mouse pointer. It is driven by requests to the GUI executive.
namespace kyt::lumo::plugin::shell {

namespace AtMouseRequest {

/// Takes an `AtMouseInstructionData`.
inline constexpr char setInstruction[] = "KYT.ShellPlugin.SetAtMouseInstructionData";
inline constexpr char clearInstruction[] = "KYT.ShellPlugin.ClearAtMouseInstructionData";
inline constexpr char clearError[] = "KYT.ShellPlugin.ClearAtMouseErrorInstructionData";

/// Takes an `AtMouseWorkflowData`.
inline constexpr char setWorkflow[] = "KYT.ShellPlugin.SetWorkflowData";
inline constexpr char clearWorkflow[] = "KYT.ShellPlugin.ClearWorkflowData";

} // namespace AtMouseRequest

/// Sizes and offsets are in pixels.
struct AtMouseInstructionData {
    UnicodeString instructionText;
    std::string pluginId;
    std::string instructionResourcePath;
    std::string instructionIcon;
    double instructionWidth = 200;
    double instructionHeight = 20;

    bool hasErrorLine = false;
    UnicodeString errorText;
    std::string errorResourcePath;
    std::string errorIcon;
    double errorWidth = 200;
    double errorHeight = 20;
    double errorIconSize = 20;
    std::array<double, 2> errorIconOffset = {0, 0};
    std::array<double, 2> errorOffset = {-13, 25};

    /// In milliseconds; 0 keeps the panel until it is cleared.
    std::int32_t timeout = 0;
};

struct AtMouseWorkflowData {
    UnicodeString title;
    double width = 200;
    double height = 50;
    UnicodeString subtitle;

    /// The id of the message, in decimal digits.
    UnicodeString workflowId;
    UnicodeString workflowText;
};

} // namespace kyt::lumo::plugin::shell
