#pragma once

#include "platform/geometrylayer/hrltypes.h"
#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

// The entities of the geometry layer, as its query tool and its session hand them out.
namespace kyt::lumo::hrl {

class NVKIVTKEntityInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIVTKEntity";

    virtual NVKResult_24_8 getEntityType(VTKEntityType& type) const = 0;
};
using NVKIVTKEntity = NVKSmartPointer<NVKIVTKEntityInterface>;

/// An assembly, an instance, a part, a body or a piece of one.
class NVKIVTKTopologyEntityInterface : public virtual NVKIVTKEntityInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIVTKTopologyEntity";

    /// The text that names the entity across sessions. Empty for an entity that is no longer usable.
    virtual NVKResult_24_8 getPersistentId(std::string& persistentId) const = 0;
};
using NVKIVTKTopologyEntity = NVKSmartPointer<NVKIVTKTopologyEntityInterface>;

class NVKIVTKBodyInterface : public virtual NVKIVTKTopologyEntityInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIVTKBody";

    virtual NVKResult_24_8 setName(const UnicodeString& name) = 0;
};
using NVKIVTKBody = NVKSmartPointer<NVKIVTKBodyInterface>;

class NVKIVTKFaceInterface : public virtual NVKIVTKTopologyEntityInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIVTKFace";

    virtual NVKResult_24_8 getBody(NVKIVTKBody& body) const = 0;

    /// Those that are imprinted in it.
    virtual NVKResult_24_8 getSubEdges(HRLLongList& ids) const = 0;
};
using NVKIVTKFace = NVKSmartPointer<NVKIVTKFaceInterface>;

class NVKIVTKEdgeInterface : public virtual NVKIVTKTopologyEntityInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIVTKEdge";

    /// Within the layer's own tolerance.
    virtual NVKResult_24_8 isPointOnEdge(const HRLPointStruct& point, bool& onEdge) const = 0;

    /// The corners of a polyline along the edge, in its sense. The polyline keeps within `tolerance` of the edge and
    /// has at least `minimumCount` of them where the edge is curved; 0 leaves either to the layer.
    virtual NVKResult_24_8 getDiscretePoints(double tolerance, std::int32_t minimumCount,
                                             HRLPointList& points) const = 0;

    /// The pieces into which ties divide it.
    virtual NVKResult_24_8 getSubEdges(HRLLongList& ids) const = 0;
};
using NVKIVTKEdge = NVKSmartPointer<NVKIVTKEdgeInterface>;

class NVKIVTKVertexInterface : public virtual NVKIVTKTopologyEntityInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIVTKVertex";

    virtual NVKResult_24_8 getCoordinates(HRLPointStruct& point) const = 0;
};
using NVKIVTKVertex = NVKSmartPointer<NVKIVTKVertexInterface>;

/// A point of a part that belongs to no body.
class NVKIVTKPointInterface : public virtual NVKIVTKEntityInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIVTKPoint";

    virtual NVKResult_24_8 getCoordinates(HRLPointStruct& point) const = 0;
};
using NVKIVTKPoint = NVKSmartPointer<NVKIVTKPointInterface>;

class NVKIVTKFeatureInterface : public virtual NVKIVTKEntityInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIVTKFeature";

    virtual NVKResult_24_8 getFeatureSubtype(VTKFeatureSubtype& subtype) const = 0;

    /// The entities that the feature made.
    virtual NVKResult_24_8 getRelatedEntities(HRLLongList& ids) const = 0;
};
using NVKIVTKFeature = NVKSmartPointer<NVKIVTKFeatureInterface>;

} // namespace kyt::lumo::hrl
