#pragma once

#include "platform/kernel/serviceprovider.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

enum class AtMouseIconType : std::int32_t { Instruction = 0, Error = 1 };

/// The panel at the mouse pointer that guides the user through a command: an instruction, an error line under it and a
/// workflow text, each given by a message id. For the GUI's thread.
class GEOMUTIL_EXPORT AtMouseInstruction {
public:
    enum class AtMouseCloseEnum : std::int32_t { Instruction = 0, Workflow = 1, All = 2 };

    /// Only the first call counts, and showing anything before it makes that call with an empty id. The resource path
    /// takes no part.
    static NVKResult_24_8 initialize(const std::string& pluginId, const Framework::NVKIServiceProvider& provider,
                                     const std::string& resourcePath);

    /// Clears the instruction. The panel can be used again without a new `initialize`.
    static NVKResult_24_8 terminate();

    static bool isAtMouseInstructionActive() { return sm_pAtMouseInstruction != nullptr; }
    static std::string pluginId() { return m_pluginId; }
    static std::string resourcePath() { return {}; }
    static Framework::NVKIServiceProvider serviceProvider() { return m_serviceProvider; }

    /// While this is off, whatever is called "show" does nothing.
    static void enableShowAtMouseInstruction(bool enabled) { m_bEnableShowAtMouseInstruction = enabled; }

    /// The last instruction that was shown without arguments; 0 for none.
    static int getLastMessage() { return m_snlastMessageID; }
    static void showLastMessage();

    static void show(int id);
    static void show(int id, int errorId);
    static void show(int id, const NVKAnySequence& arguments);
    static void show(int id, const NVKAnySequence& arguments, int errorId, const NVKAnySequence& errorArguments);
    static void show(bool condition, int idIfTrue, int idIfFalse);
    static void show(bool condition, int idIfTrue, int idIfFalse, int errorId);
    static void showAtMouseWarningMessage(int id, int warningId);
    static void showErrorMessage(int errorId, const NVKAnySequence& arguments);

    /// The shell is sent the second message only.
    static void showWorkflow(int titleId, int id);
    static void showWorkflow(int titleId, const NVKAnySequence& titleArguments, int id,
                             const NVKAnySequence& arguments);

    /// An empty error icon stands for the usual one.
    static void setIcon(const std::string& icon, AtMouseIconType type);
    static void close(AtMouseCloseEnum what);

private:
    class Panel;

    /// Null if it can't be made.
    static Panel* panel();

    /// Also null while showing is off.
    static Panel* enabledPanel();

    /// Never destroyed: as the process ends there is no GUI left to tell.
    static Panel* sm_pAtMouseInstruction;
    static std::string m_pluginId;
    static Framework::NVKIServiceProvider m_serviceProvider;
    static bool m_bEnableShowAtMouseInstruction;
    static int m_snlastMessageID;
};

/// Switches the panel off, and on again at its end, whatever the state was before.
class AutoRevertDisableShowAtMouseInstruction {
public:
    AutoRevertDisableShowAtMouseInstruction() { AtMouseInstruction::enableShowAtMouseInstruction(false); }
    ~AutoRevertDisableShowAtMouseInstruction() { AtMouseInstruction::enableShowAtMouseInstruction(true); }
};

} // namespace kyt::lumo::plugin::geometry
