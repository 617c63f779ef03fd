/*
 * Keeps loaded plug-ins by id and gives each a message domain on loading, by which ownerOfDomain
 * later finds whose texts a result needs.
 */
#include "host/appfw/plugins.h"

#include "platform/kernel/stringutility.h"

namespace kyt::host {

Plugin::Plugin(std::filesystem::path folder, std::int32_t messageDomain, NVKSmartPointer<TextTable> texts)
    : m_folder(std::move(folder)), m_messageDomain(messageDomain), m_texts(std::move(texts)) {}

UnicodeString Plugin::getFolder() const {
    return ustringFromString(m_folder.string());
}

std::string Plugin::getHelpNodeId(const std::string& key) const {
    // Formatting serves as a test for the key: "12" gives "messages/12" if the table has a text
    // for it, otherwise an empty id.
    return m_texts->format(key, {}) ? "messages/" + key : std::string();
}

void Plugins::load(const std::string& pluginId, std::filesystem::path folder, NVKSmartPointer<TextTable> texts) {
    // Counts up before use, so the first domain is 1. Loading an id again replaces the plug-in and
    // gives it a new domain.
    m_plugins[pluginId] = makeService<Plugin>(std::move(folder), ++m_lastDomain, std::move(texts));
}

NVKSmartPointer<Plugin> Plugins::find(const std::string& pluginId) const {
    const auto found = m_plugins.find(pluginId);
    return found != m_plugins.end() ? found->second : nullptr;
}

NVKSmartPointer<Plugin> Plugins::ownerOfDomain(std::int32_t messageDomain) const {
    for (const auto& [id, plugin] : m_plugins)
        if (plugin->getMessageDomain() == messageDomain)
            return plugin;
    return nullptr;
}

} // namespace kyt::host
