#pragma once

#include "framework/appframe/pluginsupport/helpers/texttranslationsupport.h"
#include "platform/appfw/guiexecutive.h"
#include "platform/plugins/atmouse.h"

namespace kyt::lumo::appfw {

/// Fills the shell's panel at the mouse pointer with the texts of one plug-in. Without a GUI nothing is sent.
class AtMouseInstructionSupport {
public:
    /// One line of the panel.
    struct Line {
        int messageId = 0;
        NVKAnySequence arguments;
        std::string resourcePath;
        std::string icon;
    };

    void initAtMouseSupport(const std::string& pluginName, const Framework::NVKIServiceProvider& provider);

    /// Clears both lines and the workflow.
    void clearAtMouseSupport();

    void showInstructionById(const Line& instruction) const;
    void showErrorInstruction(const Line& error) const;
    void showInstructionWithArgs(const Line& instruction, const Line& error) const;

    /// Sends nothing if that workflow is showing already.
    void showWorkflowInstruction(int messageId, const NVKAnySequence& arguments);

    void sendClearAtMouseInstructionData() const;
    void sendClearAtMouseErrorInstructionData() const;
    void sendClearWorkflowData();

private:
    UnicodeString textOf(int messageId, const NVKAnySequence& arguments) const;

    /// Either line may be null.
    void sendSetAtMouseInstructionData(const Line* instruction, const Line* error) const;
    void send(const char* request, const NVKAny_24_8& value = {}) const;

    std::string m_pluginId;
    NVKIGuiExecutive m_gui;
    TextTranslationSupport m_texts;
    plugin::shell::AtMouseWorkflowData m_lastWorkflow;
};

} // namespace kyt::lumo::appfw
