#pragma once

#include "platform/geometrylayer/hrltypes.h"

#include <string>

// The names that the dumps print for kinds of entities.
namespace kyt::lumo::plugin::geometry::Utility {

std::string entityTypeName(hrl::VTKEntityType type);
std::string featureSubtypeName(hrl::VTKFeatureSubtype subtype);

/// Empty for a type id that the plug-in hasn't registered.
std::string getRegisteredTypeName(unsigned typeId);

} // namespace kyt::lumo::plugin::geometry::Utility
