#pragma once

#include "host/appfw/plugins.h"

#include <vector>

namespace kyt::host {

/// The messages that the user has been shown.
class MessageDisplay final : public NVKImplements<lumo::appfw::IMessageTargetInterface> {
public:
    struct Message {
        /// A success for a message that was given as a text or as a page of the help.
        NVKResult_24_8 result;
        std::string text;
        Framework::Severity severity = Framework::Severity::Information;
        bool modal = false;
    };

    MessageDisplay(NVKSmartPointer<Plugins> plugins, NVKSmartPointer<TextTable> geometryLayerTexts);

    /// Any result as a sentence.
    std::string describe(const NVKResult_24_8& result) const;

    void show(Message message) { m_messages.push_back(std::move(message)); }
    void clear() { m_messages.clear(); }
    const std::vector<Message>& messages() const { return m_messages; }

    /// The code of each message's result.
    std::vector<std::int32_t> codes() const;

    NVKResult_24_8 postMessage(const NVKResult_24_8& message, const std::string& source,
                               const UnicodeString& detail) override;

private:
    NVKSmartPointer<Plugins> m_plugins;
    NVKSmartPointer<TextTable> m_geometryLayerTexts;
    std::vector<Message> m_messages;
};

/// `text`, then each of the parameters after a blank.
std::string followedBy(std::string text, const NVKAnySequence& parameters);

} // namespace kyt::host
