#include "host/appfw/appexecutive.h"

#include "host/kernel/faults.h"
#include "platform/appfw/scriptrecording.h"
#include "platform/appfw/undostack.h"
#include "platform/kernel/servicelookup.h"
#include "platform/kernel/servicenames.h"
#include "platform/kernel/stringutility.h"

#include <unicode/locid.h>

namespace kyt::host {

using namespace lumo::appfw;

AppExecutive::AppExecutive(Framework::NVKIServiceProvider provider, Framework::NVKIEventManager events,
                           NVKSmartPointer<Plugins> plugins, NVKSmartPointer<MessageDisplay> display,
                           NVKIOptionManager options)
    : m_provider(std::move(provider)),
      m_events(std::move(events)),
      m_plugins(std::move(plugins)),
      m_display(std::move(display)),
      m_options(std::move(options)) {}

IPlugin AppExecutive::getPlugin(const std::string& pluginId) {
    return m_plugins->find(pluginId);
}

IApplicationInfo AppExecutive::getApplicationInfo() {
    return IApplicationInfo(this);
}

Framework::NVKIServiceProvider AppExecutive::getServiceProvider() {
    return injectedFault(__func__) ? nullptr : m_provider;
}

Framework::NVKIEventManager AppExecutive::getEventManager() {
    return lookUpService<Framework::NVKIEventManager>(m_provider, ServiceName::eventManager);
}

ICmdProcessor AppExecutive::getCmdProcessor() {
    return lookUpService<ICmdProcessor>(m_provider, ServiceName::cmdProcessor);
}

NVKIOptionManager AppExecutive::getOptionManager() {
    return injectedFault(__func__) ? nullptr : m_options;
}

IMessageTarget AppExecutive::getMessageTarget() {
    return injectedFault(__func__) ? nullptr : m_display;
}

IURUndoStack AppExecutive::getUndoStack() {
    return lookUpService<IURUndoStack>(m_provider, ServiceName::undoRedoFramework);
}

ICmdRecordManager AppExecutive::getCmdRecordManager() {
    return lookUpService<ICmdRecordManager>(m_provider, ServiceName::cmdRecordManager);
}

IModesBehaviorController AppExecutive::getModesBehaviorController() {
    return lookUpService<IModesBehaviorController>(m_provider, ServiceName::modesController);
}

NVKResult_24_8 AppExecutive::getApplicationFlag(const std::string& name, bool& isSet) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    isSet = m_flags.contains(name);
    return success();
}

std::string AppExecutive::getScriptModuleName() {
    return stringFromUString(UnicodeString(m_name).toLower(""));
}

NVKResult_24_8 AppExecutive::getScriptPathPrefix(std::string& prefix) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    prefix = "Model";
    return success();
}

NVKResult_24_8 AppExecutive::publishEvent(const std::string& publisher, const Framework::NVKEvent& event, bool) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_lastPublisher = publisher;
    return m_events->fireEvent(event);
}

NVKResult_24_8 AppExecutive::displayMessage(const NVKResult_24_8& result, Severity severity, bool modal) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_display->show({result, m_display->describe(result), severity, modal});
    return success();
}

NVKResult_24_8 AppExecutive::displayText(const UnicodeString& text, Severity severity) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_display->show({.text = stringFromUString(text), .severity = severity});
    return success();
}

NVKResult_24_8 AppExecutive::displayHelpMessage(const std::string& helpNodeId, const NVKAnySequence& parameters,
                                                bool modal) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_display->show({.text = followedBy("See " + helpNodeId + ".", parameters), .modal = modal});
    return success();
}

} // namespace kyt::host
