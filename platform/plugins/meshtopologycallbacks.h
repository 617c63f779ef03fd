#pragma once

#include "platform/plugins/meshtopology.h"

// A topology object holds ids and links only. What it has to know about the mesh or about the bodies it asks the
// library, through these two interfaces. The application implements them and hands them to the display service.
namespace kyt::lumo::plugin::geometry {

/// The identified mesh and its topology.
class MeshTopoSourceInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.MeshTopoSource";

    /// Null for an unknown id.
    virtual MeshTopo findTopo(int id) const = 0;

    /// The corner and mid-side nodes of a surface element.
    virtual NVKSequence<u64> nodesOfElement(u64 elementId) const = 0;

    /// `chain` with the mid-side nodes in their places.
    virtual NVKSequence<u64> withMidSideNodes(const NVKSequence<u64>& chain) const = 0;

    /// The nodes of `region` that lie on none of its faces.
    virtual NVKSequence<u64> innerNodesOf(const MeshRegion& region) const = 0;

    /// The elements of the mesh behind a face's elements: the same for a shell, their solid elements for a solid.
    virtual NVKSequence<u64> meshElementsBehind(const NVKSequence<u64>& surfaceElementIds) const = 0;

    /// The bars of the mesh that lie on `elementEdges`.
    virtual NVKSequence<u64> curveElementsOn(const GeometryElementEdges& elementEdges) const = 0;
};
using MeshTopoSource = NVKSmartPointer<MeshTopoSourceInterface>;

/// How the beams on an edge run, seen from the geometry that was made from it.
enum class BeamSense { Along, Against, Mixed };

/// Moves attributes from the mesh to the bodies that were made from it.
class MeshTopoAttributeListenerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.plugin.geometry.MeshTopoAttributeListener";

    /// `owner` was told to `reassociateAttribute`.
    virtual void reassociate(const MeshTopo& owner, const GeometryMeshAssoAttrData& attribute) = 0;

    /// Asked once after each `resetState`. `Along` for an edge without beams.
    virtual BeamSense beamSenseOf(const MeshEdge& edge) const = 0;
};
using MeshTopoAttributeListener = NVKSmartPointer<MeshTopoAttributeListenerInterface>;

} // namespace kyt::lumo::plugin::geometry
