/*
 * Makes up script names for objects and finds them again by type, object or name. `bindNewName`
 * fills all three tables together, and the getters share `lookUp`, which fails while naming is
 * disabled.
 */
#include "host/history/scriptnames.h"

#include "host/kernel/faults.h"
#include "platform/kernel/stringutility.h"

#include <unicode/uchar.h>

namespace kyt::host {
namespace {

/// The letters and digits of `text`, which don't begin with a digit.
UnicodeString identifierFrom(const UnicodeString& text) {
    UnicodeString identifier;
    // Digits are skipped until there is a letter, so "2D part" becomes "Dpart". Text without such
    // letters gives an empty stem, and names such as "_1".
    for (std::int32_t at = 0; at < text.length(); ++at)
        if (text[at] < 0x80 && (identifier.isEmpty() ? u_isalpha(text[at]) : u_isalnum(text[at])))
            identifier += text[at];
    return identifier;
}

} // namespace

ScriptNames::ScriptNames() {
    // Bound even though naming starts out disabled; the name "model_1" can be looked up once it is
    // enabled.
    bindNewName(u"model", u"Model");
}

UnicodeString ScriptNames::bindNewName(const UnicodeString& typeName, const UnicodeString& objectId) {
    const UnicodeString stem = identifierFrom(typeName);
    // Counted by stem rather than by type, so the types "my part" and "mypart" get "mypart_1" and
    // "mypart_2" and don't clash.
    UnicodeString name = stem + u"_" + ustringFromString(stringFromInt32(++m_counts[stem]));
    m_currentNames[typeName] = name;
    // A second name for an object replaces the first here, while both names still lead to the
    // object.
    m_namesByObject[objectId] = name;
    m_objectsByName[name] = objectId;
    return name;
}

NVKResult_24_8 ScriptNames::lookUp(const char* operation, const Table& table, const UnicodeString& key,
                                   UnicodeString& value) const {
    if (const auto fault = injectedFault(operation))
        return *fault;
    const auto entry = table.find(key);
    // A failure leaves `value` as it was.
    if (!m_enabled || entry == table.end())
        return genericFailure();
    value = entry->second;
    return success();
}

NVKResult_24_8 ScriptNames::createName(const UnicodeString& typeName, const UnicodeString& objectId,
                                       UnicodeString& name) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // While disabled, no number is used up and `name` stays unchanged.
    if (m_enabled)
        name = bindNewName(typeName, objectId);
    return successIf(m_enabled);
}

NVKResult_24_8 ScriptNames::getCurrentName(const UnicodeString& typeName, UnicodeString& name) const {
    return lookUp(__func__, m_currentNames, typeName, name);
}

NVKResult_24_8 ScriptNames::getNameOfObject(const UnicodeString& objectId, UnicodeString& name) const {
    return lookUp(__func__, m_namesByObject, objectId, name);
}

NVKResult_24_8 ScriptNames::getObjectOfName(const UnicodeString& name, UnicodeString& objectId) const {
    return lookUp(__func__, m_objectsByName, name, objectId);
}

} // namespace kyt::host
