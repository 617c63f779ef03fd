/*
 * Shows guidance at the mouse pointer by turning message ids into lines and handing them to one
 * shared panel. The `show` family goes through `enabledPanel`, which checks the on/off flag and
 * then has `panel` create the object on first need. Icons are kept in the panel and copied into
 * each line as it is built, while the id of the last message without arguments is kept outside it.
 * Closing works on the existing panel only and leaves the object in place for later use.
 */
#include "plugins/geomplugin/utilities/environment/atmouseinstruction.h"

#include "framework/appframe/pluginsupport/helpers/atmouseinstructionsupport.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"

namespace kyt::lumo::plugin::geometry {
namespace {

constexpr char usualErrorIcon[] = "icon_error.png";
constexpr char warningIcon[] = "sim_status_executed_warning.png";

} // namespace

// Adds the two current icons to the support class and builds lines with them, so that callers need
// to give only an id and its arguments.
class AtMouseInstruction::Panel : public appfw::AtMouseInstructionSupport {
public:
    Line instructionLine(int id, const NVKAnySequence& arguments = {}) const {
        return {id, arguments, resourcePath(), instructionIcon};
    }
    Line errorLine(int id, const NVKAnySequence& arguments = {}) const {
        return {id, arguments, resourcePath(), errorIcon};
    }

    std::string instructionIcon;
    std::string errorIcon;
};

AtMouseInstruction::Panel* AtMouseInstruction::sm_pAtMouseInstruction = nullptr;
std::string AtMouseInstruction::m_pluginId;
Framework::NVKIServiceProvider AtMouseInstruction::m_serviceProvider;
bool AtMouseInstruction::m_bEnableShowAtMouseInstruction = true;
int AtMouseInstruction::m_snlastMessageID = 0;

NVKResult_24_8 AtMouseInstruction::initialize(const std::string& pluginId,
                                              const Framework::NVKIServiceProvider& provider, const std::string&) {
    // A repeated call succeeds without looking at its arguments: the first plug-in id and provider
    // stay in force.
    if (sm_pAtMouseInstruction)
        return success();
    // The new panel belongs to the `unique_ptr` until its set-up has succeeded. If that throws,
    // the panel is destroyed and the static pointer stays null, so the next call tries again.
    try {
        auto created = std::make_unique<Panel>();
        created->initAtMouseSupport(pluginId, provider);
        sm_pAtMouseInstruction = created.release();
    } catch (...) {
        return makePluginErrorResult(MessageId::AtMouseInstructionUnavailable);
    }
    // Stored only after success, so a failed call doesn't replace the values that `panel` passes
    // on.
    m_pluginId = pluginId;
    m_serviceProvider = provider;
    return success();
}

// The panel object survives this, so `isAtMouseInstructionActive` still answers true afterwards.
NVKResult_24_8 AtMouseInstruction::terminate() {
    try {
        close(AtMouseCloseEnum::Instruction);
        return success();
    } catch (...) {
        return genericFailure();
    }
}

// The result of `initialize` isn't needed here, because a failure shows as a null pointer. Once a
// panel exists, this call costs only the check at the start of `initialize`.
AtMouseInstruction::Panel* AtMouseInstruction::panel() {
    initialize(m_pluginId, m_serviceProvider, resourcePath());
    return sm_pAtMouseInstruction;
}

// The flag is tested first, so no panel is created while showing is off.
AtMouseInstruction::Panel* AtMouseInstruction::enabledPanel() {
    return m_bEnableShowAtMouseInstruction ? panel() : nullptr;
}

// Only the id is remembered, so an error or warning line that stood under the message doesn't come
// back.
void AtMouseInstruction::showLastMessage() {
    show(m_snlastMessageID);
}

void AtMouseInstruction::show(int id) {
    if (const Panel* shown = enabledPanel()) {
        // Recorded only when there is a panel to show it, so a call made while showing is off
        // doesn't change what `showLastMessage` brings back.
        m_snlastMessageID = id;
        shown->showInstructionById(shown->instructionLine(id));
    }
}

void AtMouseInstruction::show(int id, int errorId) {
    if (const Panel* shown = enabledPanel()) {
        m_snlastMessageID = id;
        shown->showInstructionWithArgs(shown->instructionLine(id), shown->errorLine(errorId));
    }
}

// The id isn't recorded here, so `showLastMessage` goes on repeating the last message that had no
// arguments.
void AtMouseInstruction::show(int id, const NVKAnySequence& arguments) {
    if (const Panel* shown = enabledPanel())
        shown->showInstructionById(shown->instructionLine(id, arguments));
}

void AtMouseInstruction::show(int id, const NVKAnySequence& arguments, int errorId,
                              const NVKAnySequence& errorArguments) {
    if (const Panel* shown = enabledPanel())
        shown->showInstructionWithArgs(shown->instructionLine(id, arguments),
                                       shown->errorLine(errorId, errorArguments));
}

void AtMouseInstruction::show(bool condition, int idIfTrue, int idIfFalse) {
    show(condition ? idIfTrue : idIfFalse);
}

void AtMouseInstruction::show(bool condition, int idIfTrue, int idIfFalse, int errorId) {
    show(condition ? idIfTrue : idIfFalse, errorId);
}

void AtMouseInstruction::showAtMouseWarningMessage(int id, int warningId) {
    if (const Panel* shown = enabledPanel()) {
        m_snlastMessageID = id;
        // The warning takes the place of the error line but has its own fixed icon, whatever
        // `setIcon` has chosen for errors.
        shown->showInstructionWithArgs(shown->instructionLine(id), {warningId, {}, resourcePath(), warningIcon});
    }
}

void AtMouseInstruction::showErrorMessage(int errorId, const NVKAnySequence& arguments) {
    if (const Panel* shown = enabledPanel())
        shown->showErrorInstruction(shown->errorLine(errorId, arguments));
}

void AtMouseInstruction::showWorkflow(int titleId, int id) {
    showWorkflow(titleId, {}, id, {});
}

void AtMouseInstruction::showWorkflow(int, const NVKAnySequence&, int id, const NVKAnySequence& arguments) {
    if (Panel* shown = enabledPanel())
        shown->showWorkflowInstruction(id, arguments);
}

void AtMouseInstruction::setIcon(const std::string& icon, AtMouseIconType type) {
    // Uses `panel` rather than `enabledPanel`, so icons can be chosen while showing is off. Lines
    // that were built earlier keep their old icon.
    Panel* shown = panel();
    if (shown && type == AtMouseIconType::Instruction)
        shown->instructionIcon = icon;
    else if (shown && type == AtMouseIconType::Error)
        shown->errorIcon = icon.empty() ? usualErrorIcon : icon;
}

void AtMouseInstruction::close(AtMouseCloseEnum what) {
    // Reads the pointer directly, because `panel` would create a panel just to close it.
    Panel* shown = sm_pAtMouseInstruction;
    if (!shown)
        return;
    if (what == AtMouseCloseEnum::Instruction) {
        shown->sendClearAtMouseInstructionData();
    } else if (what == AtMouseCloseEnum::Workflow) {
        shown->sendClearWorkflowData();
    } else {
        shown->clearAtMouseSupport();
        // `terminate` calls `close` again, but with `Instruction`, which takes the first branch,
        // so the recursion ends there.
        terminate();
    }
}

} // namespace kyt::lumo::plugin::geometry
