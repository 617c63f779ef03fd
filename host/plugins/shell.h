#pragma once

#include "platform/kernel/serviceobject.h"
#include "platform/persistence/entityreference.h"
#include "platform/plugins/shell.h"

#include <map>

namespace kyt::host {

namespace shell = lumo::plugin::shell;

/// The application's one 3-D window, which knows what it shows and how.
class ShellViewport final : public NVKImplements<shell::IViewportInterface> {
public:
    struct Look {
        NVKAny_24_8 color;
        std::int32_t renderStyle = defaultRenderStyle;
        double transparency = defaultTransparency;
    };

    /// Null for an entity that isn't shown.
    const Look* lookOf(const CAEData::EntityReference& entity) const;

    NVKResult_24_8 displayEntity(const CAEData::EntityReference& entity, const NVKAny_24_8& color,
                                 std::int32_t renderStyle, double transparency) override;

private:
    using Key = std::tuple<std::int64_t, std::uint32_t, std::uint32_t, std::uint32_t>;
    static Key keyOf(const CAEData::EntityReference& entity);

    std::map<Key, Look> m_shown;
};

/// The shell plug-in's service, which is its own viewport manager.
class ShellEntities final : public NVKImplements<shell::IGetManagersInterface, shell::IViewportManagerInterface> {
public:
    explicit ShellEntities(shell::IViewport viewport) : m_viewport(std::move(viewport)) {}

    shell::IViewportManager getViewportManager() override;
    shell::IViewport getViewport() override;

private:
    shell::IViewport m_viewport;
};

} // namespace kyt::host
