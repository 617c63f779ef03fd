#pragma once

#include "platform/kernel/flattable.h"
#include "platform/objectmodel/model.h"
#include "platform/persistence/mesh.h"
#include "plugins/geomplugin/utilities/environment/geomguid.h"

#include <vector>

// The plain records that the facet-body helper keeps and exchanges with its callers.
namespace kyt::lumo::plugin::geometry {

/// What an identification was asked for, and what has become of it. Angles are in degrees.
struct GeomIdentifiedOption {
    static constexpr int defaultSegmentationOption = 3;

    /// Of the continuous mesh; not valid while nothing is identified.
    Utility::GeomGUID m_identifiedMeshId;
    /// The vertex angle: edges get a vertex where they turn by more.
    double m_faceAngle = 0;
    /// The feature angle: faces end where the mesh bends by more.
    double m_edgeAngle = 0;
    /// Thickness, behaviour and beam spans.
    bool m_bIdentifyProperties = false;
    /// Pressures, constraints, point masses, enforced motions, forces, moments and node ties.
    bool m_bIdentifyLoads = false;
    bool m_bIdentifyMaterial = false;
    /// Faces also end where the size of the elements jumps.
    bool m_bUpdateBySize = false;
    /// Passed on to the mesh kernel as it refines the faces.
    int m_segmentationOption = defaultSegmentationOption;
    bool m_bTopologyEdited = false;
    /// The associations and application regions that were carried onto the topology.
    TAV::ITAVObjectSequence m_wholeBodyAttributes;
};

/// A request as a command holds it, to be compared with the last identification.
struct CreateFacetBodyOption {
    /// The caller's own; the library doesn't read it.
    u64 tag = 0;
    CAEData::EntityReference meshReference;
    /// The feature angle and the vertex angle, in radians.
    double angle1 = 0;
    double angle2 = 0;
    bool bAttrProps = false;
    bool bAttrLoads = false;
    bool bAttrMaterial = false;
    bool bBySize = false;
    int option = GeomIdentifiedOption::defaultSegmentationOption;
};

/// The face of a solid element that a facet was made from.
struct Geom3DShellElement {
    u64 elementId = 0;
    std::int32_t faceType = 0;
    std::uint16_t faceNumber = 0;
    /// Corners first. Filled as the record is handed out, since the helper's tables hold the nodes already.
    NVKSequence<u64> nodeIds;
};

/// An element's place in the display. A facet has that of its solid element, and the number of its face there.
struct GeomElementFace {
    std::uint32_t elementIndex = 0;
    std::uint32_t faceNumber = 0;

    /// Both numbers as one id.
    u64 key() const { return u64{faceNumber} << std::numeric_limits<std::uint32_t>::digits | elementIndex; }

    friend bool operator==(const GeomElementFace&, const GeomElementFace&) = default;
};
using GeomElementFaces = NVKSequence<GeomElementFace>;

/// The finite-element mesh that holds each element and each node, as a position in `meshRefs`.
struct Element2Mesh {
    FlatMap<std::uint32_t> elementMeshIndex;
    FlatMap<std::uint32_t> nodeMeshIndex;
    std::vector<CAEData::EntityReference> meshRefs;
};

/// What is left of an association once part of it has moved to geometry. The helper only keeps it for its callers.
struct GeomFacetAssociationElements {
    TAV::ITAVMeshBody meshBody;
    TAV::ITAVObject object;
    int value = 0;
    NVKSequence<u64> elementIds;
};

/// Element edges as the user picks them: each is references to its two corner nodes, and perhaps its mid-side node.
using ElementEdgeSequence = NVKSequence<CAEData::EntityReferenceSequence>;

} // namespace kyt::lumo::plugin::geometry
