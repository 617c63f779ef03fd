#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace kyt::lumo::jup {

/// Some facets of the mesh that the mesh kernel holds in an interaction. Implemented by the facet topology's faces.
class IFacetSubMeshInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.jup.IFacetSubMesh";

    /// The ids of its surface elements.
    virtual NVKSequence<u64> getFacetIds() const = 0;
};
using IFacetSubMesh = NVKSmartPointer<IFacetSubMeshInterface>;

/// Element edges that continue each other. Implemented by the mesh utilities.
class IContiguousElementEdgesInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.jup.IContiguousElementEdges";

    /// The corner nodes along them. A ring repeats its first node at its end.
    virtual DynamicArray::ArrayPtr1<u64> getNodeChain() const = 0;
};
using IContiguousElementEdges = NVKSmartPointer<IContiguousElementEdgesInterface>;

/// The service "kyt.lumo.jup.ElementEdgeService". Implemented by the mesh utilities.
class IElementEdgeServiceInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.jup.IElementEdgeService";

    /// Continues the element edge from `nodeA` to `nodeB` at both ends, each time along the element edge that turns
    /// least, for as long as that turns by at most the angle. The walk ends on the border of `subMesh` and where it
    /// meets itself. The two counts are the element edges that were found before and after the given one.
    /// Fails if that is no element edge of `subMesh`.
    virtual NVKResult_24_8 findContiguousElementEdges(const IFacetSubMesh& subMesh, u64 nodeA, u64 nodeB,
                                                      double angleInRadians, IContiguousElementEdges& edges,
                                                      std::int32_t& countBefore, std::int32_t& countAfter) = 0;
};
using IElementEdgeService = NVKSmartPointer<IElementEdgeServiceInterface>;

} // namespace kyt::lumo::jup
