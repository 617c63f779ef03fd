/*
 * Creates notifications and guards their keyed properties. Setting and getting both ask accepts()
 * about the key first, and the values share one map. That map is apart from the typed fields, so
 * setting "Severity", for example, changes no other member.
 */
#include "framework/appframe/pluginsupport/helpers/usernotificationtemplateimplbase.h"

#include "platform/appfw/servicecacheappframe.h"
#include "platform/kernel/serviceprovider.h"

namespace kyt::lumo::appfw {

IUserNotificationTemplate UserNotificationTemplateImplBase::create() {
    if (Framework::NVKIServiceAccess* access = ServiceCacheAppFrame::nvkServiceAccess_)
        return makeService<UserNotificationTemplateImplBase>(*access);
    return makeService<UserNotificationTemplateImplBase>();
}

NVKResult_24_8 UserNotificationTemplateImplBase::isKnownProperty(const std::string& key, bool& known) const {
    constexpr std::string_view keys[] = {"Operation", "Category", "ItemType", "Action", "Severity"};
    known = std::ranges::find(keys, key) != std::end(keys);
    // An unknown key is reported twice, by `known` and by a failure.
    return successIf(known);
}

NVKResult_24_8 UserNotificationTemplateImplBase::setProperty(const std::string& key, const NVKAny_24_8& value) {
    // The key is tested first because operator[] inserts an entry for a key that it does not find.
    // Setting a key again replaces its value.
    return accepts(key) ? store(m_properties[key], value) : genericFailure();
}

NVKResult_24_8 UserNotificationTemplateImplBase::getProperty(const std::string& key, NVKAny_24_8& value) const {
    const auto found = m_properties.find(key);
    // A known key that was never set fails as well, and `value` is then left as it was.
    return accepts(key) && found != m_properties.end() ? store(value, found->second) : genericFailure();
}

// Through the virtual operation, so that a derived notification can know more keys.
bool UserNotificationTemplateImplBase::accepts(const std::string& key) const {
    bool known = false;
    return isKnownProperty(key, known).isOk() && known;
}

} // namespace kyt::lumo::appfw
