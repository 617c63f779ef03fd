#pragma once

#include "platform/kernel/sequence.h"
#include "platform/plugins/geompluginentitytype.h"
#include "plugins/geomplugin/utilities/export.h"

#include <map>
#include <span>
#include <string>

namespace kyt::lumo::hrl {
enum class VTKEntityType : std::int32_t;
} // namespace kyt::lumo::hrl

namespace kyt::lumo::plugin::geometry {

/// Connects the plug-in's entity types with the ids and names of the type registry. The plug-in fills it as it
/// starts. What is unknown answers 0, an empty name or false.
class GEOMUTIL_EXPORT GeomEntityTypeMapping {
public:
    static GeomEntityTypeMapping& getStaticInstance();

    /// The id 0 changes no entry. A type beyond the greatest raises `std::out_of_range`.
    void setTypeId(GeomPluginEntityType type, unsigned int typeId);

    /// Ignores the id 0 and an empty name. An earlier name of the id still leads to it.
    void setTypeIdAndName(unsigned int typeId, const std::string& name);
    void cleanup();

    unsigned int getRegisterEntityType(GeomPluginEntityType type) const;
    unsigned int getRegisterEntityTypeIdByHRLTypeId(hrl::VTKEntityType kind) const;
    unsigned int getTypeIdByName(const std::string& name) const;
    std::string getTypeNameById(unsigned int typeId) const;

    /// Appends the names, in the order of their ids.
    void getAllTypeNames(NVKSequence<std::string>& names) const;

    /// True for what the registry derives from the root of all geometry, and for facet and primitive bodies.
    bool isGeometryType(unsigned int typeId) const;

private:
    void initialize();

    std::map<unsigned int, std::string> m_namesById;
    std::map<std::string, unsigned int> m_idsByName;

    /// Empty, or with one entry for each value of `GeomPluginEntityType`.
    NVKSequence<unsigned int> m_typeIds;
};

// Short forms for the one mapping of the process.
GEOMUTIL_EXPORT GeomEntityTypeMapping& GetGeomEntityTypeMapping();
GEOMUTIL_EXPORT unsigned int GeomUtilGetRegisteredTypeId(GeomPluginEntityType type);
GEOMUTIL_EXPORT unsigned int GeomUtilGetRegisterEntityTypeIdByHRLTypeId(hrl::VTKEntityType kind);
GEOMUTIL_EXPORT unsigned int GeomUtilGetTypeIdByName(const std::string& name);
GEOMUTIL_EXPORT std::string GeomUtilGetTypeNameById(unsigned int typeId);
GEOMUTIL_EXPORT bool GeomUtilIsGeometryType(unsigned int typeId);

/// Whether the id is that of an instance, a part instance or an assembly instance.
GEOMUTIL_EXPORT bool GeomUtilIsInstance(unsigned int typeId);

/// Whether `typeId` is among `typeIds`. 0 is the id of every type that the registry lacks, so it is none of them.
bool isRegisteredTypeAmong(unsigned int typeId, std::span<const unsigned int> typeIds);

/// Whether `typeId` is the registered id of `type`; never for 0, by the same rule.
bool isRegisteredType(unsigned int typeId, GeomPluginEntityType type);

} // namespace kyt::lumo::plugin::geometry
