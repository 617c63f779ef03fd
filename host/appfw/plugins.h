/*
 * Declares a plug-in, as a folder, a message domain and a text table, and the collection that owns
 * the loaded ones. Only the collection hands out domains, which keeps them distinct.
 */
#pragma once

#include "host/kernel/texttranslation.h"
#include "platform/appfw/frameworkaccess.h"

#include <filesystem>

namespace kyt::host {

// Does not change after construction, though its text table can still be edited through texts.
class Plugin final : public NVKImplements<lumo::appfw::IPluginInterface> {
public:
    Plugin(std::filesystem::path folder, std::int32_t messageDomain, NVKSmartPointer<TextTable> texts);

    // The table is dereferenced unchecked, so a plug-in must be constructed with one.
    TextTable& texts() const { return *m_texts; }

    UnicodeString getFolder() const override;
    std::int32_t getMessageDomain() const override { return m_messageDomain; }
    Framework::NVKITextTranslationTable getTextTable() const override { return m_texts; }
    std::string getHelpNodeId(const std::string& key) const override;

private:
    std::filesystem::path m_folder;
    std::int32_t m_messageDomain;
    NVKSmartPointer<TextTable> m_texts;
};

/// The plug-ins that are loaded. Each has a message domain of its own.
class Plugins final : public NVKServiceObject {
public:
    void load(const std::string& pluginId, std::filesystem::path folder, NVKSmartPointer<TextTable> texts);
    // An unknown id is ignored. The domain is not given out again.
    void unload(const std::string& pluginId) { m_plugins.erase(pluginId); }

    /// Null for none.
    NVKSmartPointer<Plugin> find(const std::string& pluginId) const;
    NVKSmartPointer<Plugin> ownerOfDomain(std::int32_t messageDomain) const;

private:
    std::map<std::string, NVKSmartPointer<Plugin>> m_plugins;
    // The last domain given out, not the number of plug-ins, as unloading does not lower it.
    std::int32_t m_lastDomain = 0;
};

} // namespace kyt::host
