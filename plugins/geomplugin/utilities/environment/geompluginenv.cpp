#include "plugins/geomplugin/utilities/environment/geompluginenv.h"

#include "platform/appfw/frameworkaccess.h"
#include "platform/appfw/servicecacheappframe.h"
#include "platform/kernel/kernelaccess.h"
#include "platform/kernel/servicenames.h"
#include "platform/kernel/stringutility.h"
#include "plugins/geomplugin/utilities/environment/criticalsection.h"

#include <cstdlib>
#include <limits>
#include <mutex>

namespace kyt::lumo::plugin::geometry {
namespace {

using Framework::NVKIConfiguration;

// The lock also covers the test: a handle is no atomic, and another thread may be setting it.
NVKIConfiguration findOnce(NVKIConfiguration& section, const char16_t* name) {
    static CriticalSection settingsLock;

    const std::scoped_lock lock(settingsLock);
    if (!section)
        if (const Framework::NVKIConfigurationManager manager{getNVKService_24(ServiceName::configurationManager)})
            manager->findConfiguration(name, section);
    return section;
}

UnicodeString textIn(const NVKIConfiguration& section, const UnicodeString& name, bool expand) {
    UnicodeString text;
    if (section)
        section->queryString(name, expand, text);
    return text;
}

bool flagIn(const NVKIConfiguration& section, const UnicodeString& name) {
    bool flag = false;
    if (section)
        section->queryBool(name, flag);
    return flag;
}

} // namespace

GeomPluginEnv* GeomPluginEnv::instance() {
    static GeomPluginEnv settings;
    return &settings;
}

UnicodeString GeomPluginEnv::getEnvUValue(const UnicodeString& name, bool expand, const UnicodeString&) {
    const UnicodeString text = textIn(getPluginEnvConfig(), name, expand);
    return text.isEmpty() ? textIn(getPluginEnvNonDeliverableConfig(), name, expand) : text;
}

std::string GeomPluginEnv::getEnvValue(const UnicodeString& name, bool expand, const std::string&) {
    return stringFromUString(getEnvUValue(name, expand));
}

bool GeomPluginEnv::getDeliverableBool(const UnicodeString& name) {
    return flagIn(getPluginEnvConfig(), name);
}

bool GeomPluginEnv::getNonDeliverableBool(const UnicodeString& name) {
    return flagIn(getPluginEnvNonDeliverableConfig(), name);
}

double GeomPluginEnv::getNonDeliverableReal(const UnicodeString& name) {
    constexpr double defaultValue = 1e-5;
    double value = defaultValue;
    if (const NVKIConfiguration section = getPluginEnvNonDeliverableConfig())
        section->queryReal(name, value);
    return value;
}

bool GeomPluginEnv::isEnvExist(const UnicodeString& name) {
    return !getEnvUValue(name, false).isEmpty();
}

bool GeomPluginEnv::isEnvSet(const UnicodeString& name) {
    return stringToBool(getEnvValue(name, false)).value_or(false);
}

bool GeomPluginEnv::isTestMode() {
    return isEnvExist(Setting::testRunner);
}

bool GeomPluginEnv::isKYT_VERDIX_AVAILABLE() {
    const appfw::IFrameworkAccess& framework = appfw::ServiceCacheAppFrame::frameworkAccess_;
    const appfw::IApplicationInfo application = framework ? framework->getApplicationInfo() : nullptr;
    return application && application->getApplicationName() == UnicodeString(u"Verdix");
}

NVKIConfiguration GeomPluginEnv::getPluginEnvConfig() {
    return findOnce(m_deliverable, ConfigurationName::deliverable);
}

NVKIConfiguration GeomPluginEnv::getPluginEnvNonDeliverableConfig() {
    return findOnce(m_nonDeliverable, ConfigurationName::nonDeliverable);
}

namespace Utility {

GeomEnv::GeomEnv(std::string name)
    : m_name(std::move(name)), m_value(GeomPluginEnv::instance()->getEnvValue(ustringFromString(m_name), false)) {}

int GeomEnv::toInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long>(std::strtol(m_value.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

float GeomEnv::toFloat() const {
    return std::strtof(m_value.c_str(), nullptr);
}

} // namespace Utility
} // namespace kyt::lumo::plugin::geometry
