#pragma once

#include "host/kernel/faults.h"
#include "host/kernel/serviceprovider.h"

#include <filesystem>
#include <typeindex>

namespace kyt::host {

/// A whole application in memory: it makes every component, and provides their services by name.
///
/// Components are service objects, so the library may hold one longer than the host lives. A component therefore
/// keeps smart pointers to the earlier components that it needs, never a reference to the host. One that takes part
/// in a cycle of references breaks it in a `shutDown()` of its own, which the host calls as it ends.
class MemoryHost {
public:
    struct Options {
        /// The geometry plug-in's folder, which holds `res/`. Empty for the one that is installed with the library.
        std::filesystem::path pluginFolder;
    };

    MemoryHost();
    explicit MemoryHost(Options options);
    MemoryHost(const MemoryHost&) = delete;
    MemoryHost& operator=(const MemoryHost&) = delete;
    ~MemoryHost();

    const Options& options() const { return m_options; }
    ServiceProvider& services() const { return get<ServiceProvider>(); }
    static Faults& faults() { return Faults::instance(); }

    /// The component of that class: `host.get<Logger>().lines()`.
    template <class Component>
    Component& get() const {
        return dynamic_cast<Component&>(*m_components.at(typeid(Component)));
    }

    /// The same, for keeping.
    template <class Component>
    NVKSmartPointer<Component> share() const {
        return NVKSmartPointer<Component>(&get<Component>());
    }

    /// Makes the host's one component of that class.
    template <class Component, class... Arguments>
    NVKSmartPointer<Component> add(Arguments&&... arguments) {
        const auto component = makeService<Component>(std::forward<Arguments>(arguments)...);
        m_components.emplace(typeid(Component), component);
        if constexpr (requires { component->shutDown(); })
            m_shutDowns.emplace_back([component] { component->shutDown(); });
        return component;
    }

    /// Makes a component and provides it as the service `name`.
    template <class Component, class... Arguments>
    NVKSmartPointer<Component> provide(const std::string& name, Arguments&&... arguments) {
        const auto component = add<Component>(std::forward<Arguments>(arguments)...);
        services().provide(name, component);
        return component;
    }

private:
    Options m_options;
    std::map<std::type_index, NVKIService> m_components;
    std::vector<std::function<void()>> m_shutDowns;
};

} // namespace kyt::host
