#pragma once

#include "platform/geometrylayer/hrltypes.h"
#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

// The smaller services of the geometry plug-in.
namespace kyt::lumo::plugin::geometry {

/// The service "kyt.lumo.plugin.geometry.GeomPluginInitializer", which knows the registered entity types. Both
/// operations fail, and leave their answer alone, for a type that isn't registered.
class NVKIGeomInitiliazerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIGeomInitiliazer";

    virtual NVKResult_24_8 getTypeName(std::uint32_t typeId, std::string& name) const = 0;
    virtual NVKResult_24_8 getTypeId(const std::string& name, std::uint32_t& typeId) const = 0;
};
using NVKIGeomInitiliazer = NVKSmartPointer<NVKIGeomInitiliazerInterface>;

/// The facet bodies of the last creation and the mesh that they were made from. The application implements it by
/// asking the library.
class FacetBodySourceInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.FacetBodySource";

    /// An `ITAVContinuousMesh`, or null.
    virtual NVKIService sourceMesh() const = 0;
    virtual hrl::HRLLongList facetBodies() const = 0;

    /// The elements of that mesh which a cell, a face or an edge of the bodies stands for.
    virtual NVKSequence<u64> elementsOf(std::int32_t entityId) const = 0;
};
using FacetBodySource = NVKSmartPointer<FacetBodySourceInterface>;

/// The service "kyt.lumo.plugin.geometry.GeomPluginCommands".
class NVKIGeomPluginGesCommandsInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIGeomPluginGesCommands";

    /// The `FacetBodySource` that the finite-element plug-in's "AssociateFacetBodyAndMeshCommand" works from.
    virtual NVKIService getAssociateFacetBodyAndMeshService() = 0;
};
using NVKIGeomPluginGesCommands = NVKSmartPointer<NVKIGeomPluginGesCommandsInterface>;

/// Keeps the tools for editing a facet body in step with undoing. Implemented by the plug-in's user interface.
class NVKIFacetedBodyURCmdUINotifierInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIFacetedBodyURCmdUINotifier";

    virtual void setEditingEnabled(bool enabled) = 0;
};
using NVKIFacetedBodyURCmdUINotifier = NVKSmartPointer<NVKIFacetedBodyURCmdUINotifierInterface>;

/// A control of a property page, or a group of controls.
class NVKIPropertyControlInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIPropertyControl";

    /// Null if there is none of that name.
    virtual NVKSmartPointer<NVKIPropertyControlInterface> getChild(const std::string& name) const = 0;

    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};
using NVKIPropertyControl = NVKSmartPointer<NVKIPropertyControlInterface>;

class NVKIPropertyPageInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIPropertyPage";

    virtual NVKIPropertyControl getContent() const = 0;
};
using NVKIPropertyPage = NVKSmartPointer<NVKIPropertyPageInterface>;

/// The service "kyt.lumo.plugin.geometry.GeomPluginPM": the plug-in's property pages.
class NVKIGeomPluginPMInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIGeomPluginPM";

    /// Null if there is none of that name.
    virtual NVKIPropertyPage getPage(const std::string& name) const = 0;
};
using NVKIGeomPluginPM = NVKSmartPointer<NVKIGeomPluginPMInterface>;

/// Where some sub-entities of one kind stand in a tessellation.
struct TessellationIndices {
    std::int32_t kind = 0;
    hrl::HRLLongList indices;

    friend bool operator==(const TessellationIndices&, const TessellationIndices&) = default;
};

/// Knows where faces, edges and vertexes stand in one tessellation. A `typeId` is the registered one of these.
/// It is an `IEntity` too, whose `getReference` gives a reference that the indices can be added to.
class NVKIGeomDisplayTessHelperInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.NVKIGeomDisplayTessHelper";

    virtual NVKResult_24_8 getAllIndices(std::uint32_t typeId, NVKSequence<TessellationIndices>& records) const = 0;

    /// `notFound` gets those of `ids` that the tessellation doesn't hold.
    virtual NVKResult_24_8 getIndices(std::uint32_t typeId, const hrl::HRLLongList& ids,
                                      NVKSequence<TessellationIndices>& records, hrl::HRLLongList& notFound) const = 0;
};
using NVKIGeomDisplayTessHelper = NVKSmartPointer<NVKIGeomDisplayTessHelperInterface>;

} // namespace kyt::lumo::plugin::geometry
