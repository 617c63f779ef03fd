#pragma once

#include "platform/kernel/serviceobject.h"
#include "platform/kernel/typeregistry.h"

#include <map>

namespace kyt::host {

class TypeRegistry final : public NVKImplements<Services::TypeRegistry::ITypeRegistryInterface> {
public:
    /// Answers the type's id: the one that the name has already, else `preferredId` if that is free, else a new one.
    /// A base that is not registered yet is registered first.
    std::uint32_t registerType(const std::string& name, const std::string& baseName = {},
                               std::uint32_t preferredId = 0);

    std::uint32_t getTypeCode(const std::string& typeName) const override;
    std::string getTypeName(std::uint32_t typeId) const override;
    bool isKindOf(std::uint32_t typeId, std::uint32_t baseTypeId) const override;

private:
    struct Type {
        std::string name;
        std::uint32_t baseId = 0;
    };

    std::map<std::uint32_t, Type> m_types;
    std::map<std::string, std::uint32_t> m_ids;
    std::uint32_t m_lastNewId = 0;
};

} // namespace kyt::host
