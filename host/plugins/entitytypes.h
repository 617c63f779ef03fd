#pragma once

#include "platform/plugins/geompluginentitytype.h"

#include <span>
#include <string_view>

namespace kyt::host {

using lumo::plugin::geometry::GeomPluginEntityType;

class TypeRegistry;

/// The id under which this host registers one of the geometry plug-in's entity types.
constexpr std::uint32_t registeredTypeId(GeomPluginEntityType type) {
    constexpr std::uint32_t firstId = 1000;
    return firstId + static_cast<std::uint32_t>(type);
}

struct EntityTypeDescription {
    GeomPluginEntityType type;
    std::string_view name;

    /// The name of the type that it derives from; empty for none.
    std::string_view baseName;
};

/// All of the geometry plug-in's entity types, each after its base.
std::span<const EntityTypeDescription> entityTypes();

/// The name under which this host registers the type. Empty for one that it doesn't.
std::string_view registeredTypeName(GeomPluginEntityType type);

void registerEntityTypes(TypeRegistry& registry);

} // namespace kyt::host
