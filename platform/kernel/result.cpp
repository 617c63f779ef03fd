#include "platform/kernel/result.h"

#include <ostream>

namespace NVK {

NVKResult_24_8::NVKResult_24_8(std::int32_t code, std::int32_t messageDomain, std::int32_t messageId)
    : m_code(code), m_message(std::make_shared<Message>(Message{.domain = messageDomain, .id = messageId})) {}

void NVKResult_24_8::append(NVKAny_24_8 parameter) {
    auto message = std::make_shared<Message>(m_message ? *m_message : Message());
    message->parameters.push_back(std::move(parameter));
    m_message = std::move(message);
}

std::ostream& operator<<(std::ostream& stream, const NVKResult_24_8& result) {
    stream << "result " << result.getCode();
    for (const NVKAny_24_8& parameter : result.getParams()) {
        if (const auto text = parameter.convertTo<std::string>())
            stream << " \"" << *text << '"';
        else if (const auto number = parameter.convertTo<double>())
            stream << ' ' << *number;
    }
    return stream;
}

} // namespace NVK
