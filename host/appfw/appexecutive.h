#pragma once

#include "host/appfw/messagedisplay.h"

#include <set>

namespace kyt::host {

/// The plug-ins' way to the application. It hands out a service only while the provider does.
class AppExecutive final
    : public NVKImplements<lumo::appfw::IFrameworkAccessInterface, lumo::appfw::IApplicationInfoInterface> {
public:
    AppExecutive(Framework::NVKIServiceProvider provider, Framework::NVKIEventManager events,
                 NVKSmartPointer<Plugins> plugins, NVKSmartPointer<MessageDisplay> display,
                 lumo::appfw::NVKIOptionManager options);

    void setApplicationName(UnicodeString name) { m_name = std::move(name); }
    void setApplicationFlag(const std::string& name) { m_flags.insert(name); }

    /// Who published the latest event.
    const std::string& lastPublisher() const { return m_lastPublisher; }

    UnicodeString getApplicationName() const override { return m_name; }

    lumo::appfw::IPlugin getPlugin(const std::string& pluginId) override;
    lumo::appfw::IApplicationInfo getApplicationInfo() override;
    Framework::NVKIServiceProvider getServiceProvider() override;
    Framework::NVKIEventManager getEventManager() override;
    lumo::appfw::ICmdProcessor getCmdProcessor() override;
    lumo::appfw::NVKIOptionManager getOptionManager() override;
    lumo::appfw::IMessageTarget getMessageTarget() override;
    NVKSmartPointer<lumo::appfw::IURUndoStackInterface> getUndoStack() override;
    NVKSmartPointer<lumo::appfw::ICmdRecordManagerInterface> getCmdRecordManager() override;
    NVKSmartPointer<lumo::appfw::IModesBehaviorControllerInterface> getModesBehaviorController() override;
    NVKResult_24_8 getApplicationFlag(const std::string& name, bool& isSet) override;
    std::string getScriptModuleName() override;
    NVKResult_24_8 getScriptPathPrefix(std::string& prefix) override;
    NVKResult_24_8 publishEvent(const std::string& publisher, const Framework::NVKEvent& event,
                                bool mayBeDeferred) override;
    NVKResult_24_8 displayMessage(const NVKResult_24_8& result, Framework::Severity severity, bool modal) override;
    NVKResult_24_8 displayText(const UnicodeString& text, Framework::Severity severity) override;
    NVKResult_24_8 displayHelpMessage(const std::string& helpNodeId, const NVKAnySequence& parameters,
                                      bool modal) override;

private:
    Framework::NVKIServiceProvider m_provider;
    Framework::NVKIEventManager m_events;
    NVKSmartPointer<Plugins> m_plugins;
    NVKSmartPointer<MessageDisplay> m_display;
    lumo::appfw::NVKIOptionManager m_options;
    UnicodeString m_name = u"Lumo";
    std::set<std::string> m_flags;
    std::string m_lastPublisher;
};

} // namespace kyt::host
