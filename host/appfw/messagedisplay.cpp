/*
 * Words results as sentences and records them as messages. describe picks the text table by the
 * result's message domain and uses the code as the key, with a plain sentence as fallback.
 * postMessage adds source and detail to that sentence and stores it through show.
 */
#include "host/appfw/messagedisplay.h"

#include "host/kernel/faults.h"
#include "platform/kernel/stringutility.h"

namespace kyt::host {

std::string followedBy(std::string text, const NVKAnySequence& parameters) {
    // Parameters without a display text, or with an empty one, are skipped so that no double
    // blanks arise.
    for (const NVKAny_24_8& parameter : parameters)
        if (const std::string more = displayTextOf(parameter).value_or(""); !more.empty())
            text += " " + more;
    return text;
}

MessageDisplay::MessageDisplay(NVKSmartPointer<Plugins> plugins, NVKSmartPointer<TextTable> geometryLayerTexts)
    : m_plugins(std::move(plugins)), m_geometryLayerTexts(std::move(geometryLayerTexts)) {}

std::string MessageDisplay::describe(const NVKResult_24_8& result) const {
    if (result.isOk())
        return "The operation succeeded.";
    // Handled before the lookup, so a generic failure is never searched for in a table.
    if (result.getCode() == NVKResult_24_8::genericFailureCode)
        return followedBy("The operation failed.", result.getParams());

    // A code that belongs to no plug-in is the geometry layer's.
    const std::string code = std::to_string(result.getCode());
    const NVKSmartPointer<Plugin> plugin = m_plugins->ownerOfDomain(result.getMessageDomain());
    const TextTable& texts = plugin ? plugin->texts() : *m_geometryLayerTexts;
    // Without a text for the code, the number itself is shown: code 42 with the parameter "x"
    // gives "The operation failed with error 42. x".
    return texts.format(code, result.getParams())
        .value_or(followedBy("The operation failed with error " + code + ".", result.getParams()));
}

std::vector<std::int32_t> MessageDisplay::codes() const {
    std::vector<std::int32_t> codes;
    codes.reserve(m_messages.size());
    for (const Message& message : m_messages)
        codes.push_back(message.result.getCode());
    return codes;
}

NVKResult_24_8 MessageDisplay::postMessage(const NVKResult_24_8& message, const std::string& source,
                                           const UnicodeString& detail) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // Severity and modality keep their defaults, so a posted message is non-modal information.
    show({.result = message, .text = followedBy(describe(message), {NVKAny_24_8(source), NVKAny_24_8(detail)})});
    return success();
}

} // namespace kyt::host
