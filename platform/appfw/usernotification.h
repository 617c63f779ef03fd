#pragma once

#include "platform/kernel/result.h"
#include "platform/persistence/entityreference.h"

namespace kyt::lumo::appfw {

enum class UserNotificationTemplateType : std::int32_t { Information = 0, Warning = 1, Error = 2 };

/// The description of a dialog, and the user's answer to it. Implemented by whoever asks.
///
/// A sequence of them is published as the event `showEvent` of the domain `EventDomain::userNotification`. The shell
/// shows each, and has set the answer when the publication returns. What the flags, the extra texts, the service record
/// and the properties mean is the shell's business.
class IUserNotificationTemplateInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IUserNotificationTemplate";
    static constexpr std::int32_t showEvent = 1;

    virtual UserNotificationTemplateType getTemplateType() const = 0;
    virtual NVKResult_24_8 setTemplateType(UserNotificationTemplateType type) = 0;
    virtual UnicodeString getTitle() const = 0;
    virtual NVKResult_24_8 setTitle(const UnicodeString& text) = 0;
    virtual UnicodeString getMessage() const = 0;
    virtual NVKResult_24_8 setMessage(const UnicodeString& text) = 0;
    virtual UnicodeString getFirstButtonText() const = 0;
    virtual NVKResult_24_8 setFirstButtonText(const UnicodeString& text) = 0;
    virtual UnicodeString getSecondButtonText() const = 0;
    virtual NVKResult_24_8 setSecondButtonText(const UnicodeString& text) = 0;
    virtual UnicodeString getCloseText() const = 0;
    virtual NVKResult_24_8 setCloseText(const UnicodeString& text) = 0;

    /// The text of what the user chose; empty until then.
    virtual UnicodeString getAnswer() const = 0;
    virtual NVKResult_24_8 setAnswer(const UnicodeString& text) = 0;

    virtual bool getFirstFlag() const = 0;
    virtual NVKResult_24_8 setFirstFlag(bool value) = 0;
    virtual bool getSecondFlag() const = 0;
    virtual NVKResult_24_8 setSecondFlag(bool value) = 0;
    virtual bool getThirdFlag() const = 0;
    virtual NVKResult_24_8 setThirdFlag(bool value) = 0;
    virtual bool getFourthFlag() const = 0;
    virtual NVKResult_24_8 setFourthFlag(bool value) = 0;

    virtual UnicodeString getExtraText1() const = 0;
    virtual NVKResult_24_8 setExtraText1(const UnicodeString& text) = 0;
    virtual UnicodeString getExtraText2() const = 0;
    virtual NVKResult_24_8 setExtraText2(const UnicodeString& text) = 0;
    virtual UnicodeString getExtraText3() const = 0;
    virtual NVKResult_24_8 setExtraText3(const UnicodeString& text) = 0;
    virtual UnicodeString getExtraText4() const = 0;
    virtual NVKResult_24_8 setExtraText4(const UnicodeString& text) = 0;
    virtual UnicodeString getExtraText5() const = 0;
    virtual NVKResult_24_8 setExtraText5(const UnicodeString& text) = 0;

    virtual CAEData::EntityReference getServiceRecord() const = 0;
    virtual NVKResult_24_8 setServiceRecord(const CAEData::EntityReference& record) = 0;

    /// The keys are "Operation", "Category", "ItemType", "Action" and "Severity". All three fail for any other.
    virtual NVKResult_24_8 isKnownProperty(const std::string& key, bool& known) const = 0;
    virtual NVKResult_24_8 setProperty(const std::string& key, const NVKAny_24_8& value) = 0;

    /// Also fails, and leaves `value` alone, for a property that was never set.
    virtual NVKResult_24_8 getProperty(const std::string& key, NVKAny_24_8& value) const = 0;
};
using IUserNotificationTemplate = NVKSmartPointer<IUserNotificationTemplateInterface>;
using IUserNotificationTemplates = NVKSequence<IUserNotificationTemplate>;

} // namespace kyt::lumo::appfw
