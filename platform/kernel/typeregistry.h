#pragma once

#include "platform/kernel/smartpointer.h"

namespace NVK::Services::TypeRegistry {

/// Knows the kinds of entities by name and by id. No type has the id 0. Implemented by the framework.
class ITypeRegistryInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.Services.TypeRegistry.ITypeRegistry";

    /// The id of the type of that name; 0 if there is none.
    virtual std::uint32_t getTypeCode(const std::string& typeName) const = 0;

    /// Empty for an unknown id.
    virtual std::string getTypeName(std::uint32_t typeId) const = 0;

    /// Whether `typeId` is `baseTypeId` or derives from it.
    virtual bool isKindOf(std::uint32_t typeId, std::uint32_t baseTypeId) const = 0;
};
using ITypeRegistry = NVKSmartPointer<ITypeRegistryInterface>;

} // namespace NVK::Services::TypeRegistry
