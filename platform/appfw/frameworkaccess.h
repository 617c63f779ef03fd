#pragma once

#include "platform/appfw/commands.h"
#include "platform/appfw/units.h"
#include "platform/kernel/eventmanager.h"
#include "platform/kernel/serviceprovider.h"
#include "platform/kernel/severity.h"
#include "platform/kernel/texttranslation.h"

namespace kyt::lumo::appfw {

class ICmdRecordManagerInterface;
class IModesBehaviorControllerInterface;
class IURUndoStackInterface;

/// What the application knows about one plug-in. Implemented by the application framework.
class IPluginInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IPlugin";

    /// The folder that holds the plug-in's `res/`, without a separator at its end.
    virtual UnicodeString getFolder() const = 0;
    virtual std::int32_t getMessageDomain() const = 0;
    virtual Framework::NVKITextTranslationTable getTextTable() const = 0;

    /// The page of the help that explains the message whose id `key` spells; empty if there is none.
    virtual std::string getHelpNodeId(const std::string& key) const = 0;
};
using IPlugin = NVKSmartPointer<IPluginInterface>;

/// Implemented by the application framework.
class IApplicationInfoInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IApplicationInfo";

    virtual UnicodeString getApplicationName() const = 0;
};
using IApplicationInfo = NVKSmartPointer<IApplicationInfoInterface>;

/// The user's preferences. A read that fails leaves its out argument alone. Implemented by the application framework.
class NVKIOptionManagerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.NVKIOptionManager";

    /// With `expand`, each "${Name}" in the text gives way to the text of that option.
    virtual NVKResult_24_8 getTextOption(const UnicodeString& name, bool expand, UnicodeString& text) = 0;

    /// Fills in the number and keeps the unit.
    virtual NVKResult_24_8 getRealOption(const UnicodeString& name, FloatValue& value) = 0;
};
using NVKIOptionManager = NVKSmartPointer<NVKIOptionManagerInterface>;

/// Takes notices that need no answer. Implemented by the application framework.
class IMessageTargetInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IMessageTarget";

    /// `source` and `detail` may be empty.
    virtual NVKResult_24_8 postMessage(const NVKResult_24_8& message, const std::string& source,
                                       const UnicodeString& detail) = 0;
};
using IMessageTarget = NVKSmartPointer<IMessageTargetInterface>;

/// A plug-in's way to the application. Implemented by the application executive. Any handle may be null.
class IFrameworkAccessInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IFrameworkAccess";

    virtual IPlugin getPlugin(const std::string& pluginId) = 0;
    virtual IApplicationInfo getApplicationInfo() = 0;
    virtual Framework::NVKIServiceProvider getServiceProvider() = 0;
    virtual Framework::NVKIEventManager getEventManager() = 0;
    virtual ICmdProcessor getCmdProcessor() = 0;
    virtual NVKIOptionManager getOptionManager() = 0;
    virtual IMessageTarget getMessageTarget() = 0;
    virtual NVKSmartPointer<IURUndoStackInterface> getUndoStack() = 0;
    virtual NVKSmartPointer<ICmdRecordManagerInterface> getCmdRecordManager() = 0;
    virtual NVKSmartPointer<IModesBehaviorControllerInterface> getModesBehaviorController() = 0;

    /// Whether the application was started with that flag, such as "qa".
    virtual NVKResult_24_8 getApplicationFlag(const std::string& name, bool& isSet) = 0;

    /// The module through which scripts reach the application.
    virtual std::string getScriptModuleName() = 0;

    /// What the path of a part begins with in a script.
    virtual NVKResult_24_8 getScriptPathPrefix(std::string& prefix) = 0;

    /// Every subscriber has seen the event when this returns, unless it `mayBeDeferred`.
    virtual NVKResult_24_8 publishEvent(const std::string& publisher, const Framework::NVKEvent& event,
                                        bool mayBeDeferred) = 0;

    /// Shows a failed result in the user's language; with `modal`, until the user has acknowledged it.
    virtual NVKResult_24_8 displayMessage(const NVKResult_24_8& result, Severity severity, bool modal) = 0;
    virtual NVKResult_24_8 displayText(const UnicodeString& text, Severity severity) = 0;
    virtual NVKResult_24_8 displayHelpMessage(const std::string& helpNodeId, const NVKAnySequence& parameters,
                                              bool modal) = 0;
};
using IFrameworkAccess = NVKSmartPointer<IFrameworkAccessInterface>;

} // namespace kyt::lumo::appfw
