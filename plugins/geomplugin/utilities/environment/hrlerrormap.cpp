#include "plugins/geomplugin/utilities/environment/hrlerrormap.h"

#include "platform/kernel/stringutility.h"
#include "platform/os/os.h"
#include "plugins/geomplugin/utilities/framework/frameworkaccess.h"

#include <charconv>
#include <fstream>

namespace kyt::lumo::plugin::geometry::Utility {
namespace {

/// The number that `field` begins with; 0 if there is none, or it is out of range.
int leadingNumber(std::string_view field) {
    field = trimmed(field);
    if (field.starts_with('+'))
        field.remove_prefix(1);
    int number = 0;
    std::from_chars(field.data(), field.data() + field.size(), number);
    return number;
}

std::optional<std::pair<int, int>> parseEntry(std::string_view line) {
    line = line.substr(0, line.find("//"));
    if (std::ranges::count(line, ',') != 1)
        return std::nullopt;
    const std::size_t comma = line.find(',');
    const int code = leadingNumber(line.substr(0, comma));
    const int messageId = leadingNumber(line.substr(comma + 1));
    return code > 0 && messageId > 0 ? std::optional(std::pair(code, messageId)) : std::nullopt;
}

} // namespace

HRLErrorMap& HRLErrorMap::instance() {
    static HRLErrorMap map;
    return map;
}

HRLErrorMap::HRLErrorMap() {
    const appfw::IFrameworkAccess framework = currentFrameworkAccess();
    if (const appfw::IPlugin plugin = framework ? framework->getPlugin(PluginId::geometry) : nullptr)
        loadFromFile(os::joinPath(stringFromUString(plugin->getFolder()), "res/HRLErrorMap.gem"));
}

std::map<int, int> HRLErrorMap::parse(std::istream& text) {
    std::map<int, int> messageIds;
    for (std::string line; std::getline(text, line);)
        if (const auto entry = parseEntry(line))
            messageIds[entry->first] = entry->second;
    return messageIds;
}

NVKResult_24_8 HRLErrorMap::loadFromFile(const std::string& path) {
    std::ifstream file(path);
    m_messageIds = parse(file);
    return successIf(file.is_open());
}

int HRLErrorMap::getMessageIdByHRLErrorCode(int code, int defaultId) const {
    if (const auto found = m_messageIds.find(code); found != m_messageIds.end())
        return found->second;
    return defaultId != 0 ? defaultId : GeneralGeomErrorDetailedTip;
}

} // namespace kyt::lumo::plugin::geometry::Utility
