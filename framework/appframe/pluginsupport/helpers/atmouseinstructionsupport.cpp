/*
 * Turns message ids and their arguments into translated texts and sends them as requests to the
 * GUI executive. initAtMouseSupport has to come first, because it sets the plug-in id, the text
 * look-up and the GUI that the other methods use. The three methods that show lines meet in one
 * sender, which packs both lines into one value. The workflow is sent separately, and a copy of
 * the last one decides whether a new request is needed.
 */
#include "framework/appframe/pluginsupport/helpers/atmouseinstructionsupport.h"

#include "framework/appframe/pluginsupport/helpers/serviceproviderhelper.h"
#include "platform/kernel/servicenames.h"
#include "platform/kernel/stringutility.h"

namespace kyt::lumo::appfw {

using namespace plugin::shell;

void AtMouseInstructionSupport::initAtMouseSupport(const std::string& pluginName,
                                                   const Framework::NVKIServiceProvider& provider) {
    // Only the part after the last point becomes the id, so "a.b.Mesh" gives "Mesh" and "Mesh"
    // stays whole. The text look-up below still gets the full name.
    const std::size_t lastPoint = pluginName.rfind('.');
    m_pluginId = lastPoint == std::string::npos ? pluginName : pluginName.substr(lastPoint + 1);
    m_texts.initTextTranslationSupport(pluginName, provider);
    // A repeated call keeps the GUI that it already has. The look-up goes through
    // ServiceProviderHelper and not through `provider`, so setServiceAccess must have succeeded
    // before this can find one.
    if (!m_gui)
        m_gui = quietCast<NVKIGuiExecutive>(ServiceProviderHelper::getService(ServiceName::guiExecutive));
}

void AtMouseInstructionSupport::clearAtMouseSupport() {
    sendClearAtMouseInstructionData();
    sendClearAtMouseErrorInstructionData();
    sendClearWorkflowData();
}

void AtMouseInstructionSupport::showInstructionById(const Line& instruction) const {
    sendSetAtMouseInstructionData(&instruction, nullptr);
}

void AtMouseInstructionSupport::showErrorInstruction(const Line& error) const {
    sendSetAtMouseInstructionData(nullptr, &error);
}

void AtMouseInstructionSupport::showInstructionWithArgs(const Line& instruction, const Line& error) const {
    sendSetAtMouseInstructionData(&instruction, &error);
}

void AtMouseInstructionSupport::showWorkflowInstruction(int messageId, const NVKAnySequence& arguments) {
    const AtMouseWorkflowData workflow{.workflowId = ustringFromString(stringFromInt32(messageId)),
                                       .workflowText = textOf(messageId, arguments)};
    // The text is compared as well as the id, so the same message with other arguments is sent
    // again.
    if (workflow.workflowId == m_lastWorkflow.workflowId && workflow.workflowText == m_lastWorkflow.workflowText)
        return;
    send(AtMouseRequest::setWorkflow, NVKAny_24_8(workflow));
    m_lastWorkflow = workflow;
}

void AtMouseInstructionSupport::sendClearAtMouseInstructionData() const {
    send(AtMouseRequest::clearInstruction);
}

void AtMouseInstructionSupport::sendClearAtMouseErrorInstructionData() const {
    send(AtMouseRequest::clearError);
}

void AtMouseInstructionSupport::sendClearWorkflowData() {
    // Without this, showing the same workflow again after a clear would be taken for a repetition
    // and not be sent.
    m_lastWorkflow = {};
    send(AtMouseRequest::clearWorkflow);
}

// The result of the look-up is dropped: without a text table the text stays empty, and the callers
// send their request all the same.
UnicodeString AtMouseInstructionSupport::textOf(int messageId, const NVKAnySequence& arguments) const {
    UnicodeString text;
    m_texts.getTranslatedTextById(messageId, arguments, text);
    return text;
}

void AtMouseInstructionSupport::sendSetAtMouseInstructionData(const Line* instruction, const Line* error) const {
    // A null line leaves its fields at their defaults. hasErrorLine marks an error line even if
    // its text comes out empty.
    AtMouseInstructionData data{.pluginId = m_pluginId};
    if (instruction) {
        data.instructionText = textOf(instruction->messageId, instruction->arguments);
        data.instructionResourcePath = instruction->resourcePath;
        data.instructionIcon = instruction->icon;
    }
    if (error) {
        data.hasErrorLine = true;
        data.errorText = textOf(error->messageId, error->arguments);
        data.errorResourcePath = error->resourcePath;
        data.errorIcon = error->icon;
    }
    send(AtMouseRequest::setInstruction, NVKAny_24_8(std::move(data)));
}

void AtMouseInstructionSupport::send(const char* request, const NVKAny_24_8& value) const {
    if (m_gui)
        m_gui->sendRequest(request, value);
}

} // namespace kyt::lumo::appfw
