#pragma once

#include "host/objectmodel/meshes.h"

namespace kyt::host {

/// A finite-element mesh of lines. At a node it runs the way of the first line that uses the node.
class DiscretizedCurve final : public NVKExtends<FEMesh, TAV::ITAVDiscretizedCurveInterface> {
public:
    using NVKExtends::NVKExtends;

    NVKSequence<u64> getNodeIds() const override { return Mesh::getNodeIds(); }
    NVKSequence<double> getFirstNodeVectors() const override { return nodeVectors(0); }
    NVKSequence<double> getSecondNodeVectors() const override { return nodeVectors(1); }
    bool hasSharedNodeVectors() const override { return axesAtNodes().size() == 1; }

private:
    /// One pair for each node, or just one if they are all equal.
    std::vector<std::array<NVKDouble3DPoint, 2>> axesAtNodes() const;
    NVKSequence<double> nodeVectors(std::size_t axis) const;
};

} // namespace kyt::host
