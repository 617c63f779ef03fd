#pragma once

#include "platform/geometrylayer/entities.h"

// What joins bodies to each other in the geometry layer.
namespace kyt::lumo::hrl {

/// A piece of an edge, or an edge that is imprinted in a face.
class NVKIVTKSubEdgeInterface : public virtual NVKIVTKTopologyEntityInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIVTKSubEdge";

    /// That edge or face.
    virtual NVKResult_24_8 getParent(std::int32_t& id) const = 0;
};
using NVKIVTKSubEdge = NVKSmartPointer<NVKIVTKSubEdgeInterface>;

class NVKIVTKSubVertexInterface : public virtual NVKIVTKTopologyEntityInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIVTKSubVertex";

    /// Those that meet at it.
    virtual NVKResult_24_8 getSubEdges(HRLLongList& ids) const = 0;
};
using NVKIVTKSubVertex = NVKSmartPointer<NVKIVTKSubVertexInterface>;

/// Joins edges, sub-edges, vertexes or sub-vertexes of different bodies.
class NVKIVTKTieInterface : public virtual NVKIVTKTopologyEntityInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIVTKTie";

    /// The one that the others are tied to comes first.
    virtual NVKResult_24_8 getTiedEntities(HRLLongList& ids) const = 0;
    virtual NVKResult_24_8 getVertexAssociations(HRLLongList& ids) const = 0;

    /// The bodies of the tied entities.
    virtual NVKResult_24_8 getInvolvedBodies(HRLLongList& ids) const = 0;
};
using NVKIVTKTie = NVKSmartPointer<NVKIVTKTieInterface>;

/// Joins the vertexes or sub-vertexes at one end of a tie.
class NVKIVTKVertexAssociationInterface : public virtual NVKIVTKTopologyEntityInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIVTKVertexAssociation";

    virtual NVKResult_24_8 getMasterVertex(std::int32_t& id) const = 0;

    /// The master is among them.
    virtual NVKResult_24_8 getVertices(HRLLongList& ids) const = 0;
};
using NVKIVTKVertexAssociation = NVKSmartPointer<NVKIVTKVertexAssociationInterface>;

} // namespace kyt::lumo::hrl
