/*
 * Keeps the content of a user notification in plain members, each with a getter and a setter. The
 * typed setters all go through store(), so they take any value, report success and tell nobody of
 * the change. Keyed properties take a second path, where a key must be accepted before its value
 * reaches the map.
 */
#pragma once

#include "platform/appfw/usernotification.h"
#include "platform/kernel/serviceobject.h"
#include "plugins/geomplugin/utilities/export.h"

#include <array>
#include <map>

namespace kyt::lumo::appfw {

/// A notification that holds what it is given. It stays registered with the application for as long as it lives.
class GEOMUTIL_EXPORT UserNotificationTemplateImplBase : public NVKImplements<IUserNotificationTemplateInterface> {
public:
    static IUserNotificationTemplate create();

    using NVKExtends::NVKExtends;

    // A derived class reports this name too unless it overrides the method.
    std::string getImplName() const override { return "UserNotificationTemplateImplBase"; }

    UserNotificationTemplateType getTemplateType() const override { return m_type; }
    NVKResult_24_8 setTemplateType(UserNotificationTemplateType type) override { return store(m_type, type); }
    UnicodeString getTitle() const override { return m_title; }
    NVKResult_24_8 setTitle(const UnicodeString& text) override { return store(m_title, text); }
    UnicodeString getMessage() const override { return m_message; }
    NVKResult_24_8 setMessage(const UnicodeString& text) override { return store(m_message, text); }
    UnicodeString getFirstButtonText() const override { return m_firstButtonText; }
    NVKResult_24_8 setFirstButtonText(const UnicodeString& text) override { return store(m_firstButtonText, text); }
    UnicodeString getSecondButtonText() const override { return m_secondButtonText; }
    NVKResult_24_8 setSecondButtonText(const UnicodeString& text) override { return store(m_secondButtonText, text); }
    UnicodeString getCloseText() const override { return m_closeText; }
    NVKResult_24_8 setCloseText(const UnicodeString& text) override { return store(m_closeText, text); }
    // Empty until setAnswer is called; nothing here compares it with the texts of the buttons.
    UnicodeString getAnswer() const override { return m_answer; }
    NVKResult_24_8 setAnswer(const UnicodeString& text) override { return store(m_answer, text); }

    bool getFirstFlag() const override { return m_firstFlag; }
    NVKResult_24_8 setFirstFlag(bool value) override { return store(m_firstFlag, value); }
    bool getSecondFlag() const override { return m_secondFlag; }
    NVKResult_24_8 setSecondFlag(bool value) override { return store(m_secondFlag, value); }
    bool getThirdFlag() const override { return m_thirdFlag; }
    NVKResult_24_8 setThirdFlag(bool value) override { return store(m_thirdFlag, value); }
    bool getFourthFlag() const override { return m_fourthFlag; }
    NVKResult_24_8 setFourthFlag(bool value) override { return store(m_fourthFlag, value); }

    // The names count from 1 and the array from 0, so text 1 is m_extraTexts[0] and text 5 is
    // m_extraTexts[4].
    UnicodeString getExtraText1() const override { return m_extraTexts[0]; }
    NVKResult_24_8 setExtraText1(const UnicodeString& text) override { return store(m_extraTexts[0], text); }
    UnicodeString getExtraText2() const override { return m_extraTexts[1]; }
    NVKResult_24_8 setExtraText2(const UnicodeString& text) override { return store(m_extraTexts[1], text); }
    UnicodeString getExtraText3() const override { return m_extraTexts[2]; }
    NVKResult_24_8 setExtraText3(const UnicodeString& text) override { return store(m_extraTexts[2], text); }
    UnicodeString getExtraText4() const override { return m_extraTexts[3]; }
    NVKResult_24_8 setExtraText4(const UnicodeString& text) override { return store(m_extraTexts[3], text); }
    UnicodeString getExtraText5() const override { return m_extraTexts[4]; }
    NVKResult_24_8 setExtraText5(const UnicodeString& text) override { return store(m_extraTexts[4], text); }

    // Returns a copy, so a change to it reaches the notification only through setServiceRecord.
    CAEData::EntityReference getServiceRecord() const override { return m_serviceRecord; }
    NVKResult_24_8 setServiceRecord(const CAEData::EntityReference& record) override {
        return store(m_serviceRecord, record);
    }

    // An override widens what setProperty and getProperty take. It has to set `known` and also
    // return success, since accepts() asks for both.
    NVKResult_24_8 isKnownProperty(const std::string& key, bool& known) const override;
    NVKResult_24_8 setProperty(const std::string& key, const NVKAny_24_8& value) override;
    NVKResult_24_8 getProperty(const std::string& key, NVKAny_24_8& value) const override;

private:
    // T is deduced from both parameters, so field and value must have the very same type: a number
    // handed to a flag does not compile instead of being converted.
    template <class T>
    static NVKResult_24_8 store(T& field, const T& value) {
        field = value;
        return success();
    }

    bool accepts(const std::string& key) const;

    // A notification whose type is never set counts as Information.
    UserNotificationTemplateType m_type = UserNotificationTemplateType::Information;
    UnicodeString m_title;
    UnicodeString m_message;
    UnicodeString m_firstButtonText;
    UnicodeString m_secondButtonText;
    UnicodeString m_closeText;
    UnicodeString m_answer;
    bool m_firstFlag = false;
    bool m_secondFlag = false;
    bool m_thirdFlag = false;
    // Unlike the other three flags, this one is on until it is switched off.
    bool m_fourthFlag = true;
    // The accessors above use the fixed indexes 0 to 4 without a check, so the size must not drop
    // below five.
    std::array<UnicodeString, 5> m_extraTexts;
    CAEData::EntityReference m_serviceRecord;
    // An entry exists only once its key has been accepted and set, which is how getProperty tells
    // an unset key from one with a value.
    std::map<std::string, NVKAny_24_8> m_properties;
};

} // namespace kyt::lumo::appfw
