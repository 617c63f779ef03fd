/*
 * Gives types their ids and answers questions about their ancestry. Two maps, by id and by name,
 * are filled together; id 0 stands for no type.
 */
#include "host/kernel/typeregistry.h"

namespace kyt::host {

std::uint32_t TypeRegistry::registerType(const std::string& name, const std::string& baseName,
                                         std::uint32_t preferredId) {
    const std::uint32_t baseId = baseName.empty() ? 0 : registerType(baseName);
    // A known type keeps its id and its base, whatever is passed now.
    if (const std::uint32_t known = getTypeCode(name))
        return known;

    std::uint32_t id = preferredId;
    // Skips ids that were taken as preferred ones: if 1 is in use, the first new id is 2.
    while (id == 0 || m_types.contains(id))
        id = ++m_lastNewId;
    m_types[id] = {name, baseId};
    m_ids[name] = id;
    return id;
}

std::uint32_t TypeRegistry::getTypeCode(const std::string& typeName) const {
    const auto found = m_ids.find(typeName);
    return found != m_ids.end() ? found->second : 0;
}

std::string TypeRegistry::getTypeName(std::uint32_t typeId) const {
    const auto found = m_types.find(typeId);
    return found != m_types.end() ? found->second.name : std::string();
}

bool TypeRegistry::isKindOf(std::uint32_t typeId, std::uint32_t baseTypeId) const {
    // Starts at the type itself, which therefore counts as its own kind, and ends at base 0, which
    // is never registered.
    for (auto type = m_types.find(typeId); type != m_types.end(); type = m_types.find(type->second.baseId))
        if (type->first == baseTypeId)
            return true;
    return false;
}

} // namespace kyt::host
