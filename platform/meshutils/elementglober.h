#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace NVK::PersistenceFW::CAEData {
class IContainerInterface;
}

namespace kyt::lumo::jup {

/// Grows smooth patches of surface elements. Implemented by the service "kyt.lumo.jup.MeshRegionService".
class NVKIElementGloberInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.jup.NVKIElementGlober";

    /// Replaces `elementIds` by the elements that are reached from `seed`, itself included, in ascending order. The
    /// walk crosses no element edge whose two normals differ by more than the angle, nor one where more than two
    /// surfaces meet. Elements on the same corners, such as those of a shell glued onto part of another, are one piece
    /// of surface and are reached together. With `withinSeedMesh` it stays in the finite-element mesh that holds the
    /// seed. Fails for a seed that is no surface element of `container`.
    virtual NVKResult_24_8 globElements(const NVKSmartPointer<CAEData::IContainerInterface>& container, u64 seed,
                                        double angleInDegrees, NVKSequence<u64>& elementIds, bool withinSeedMesh) = 0;
};
using NVKIElementGlober = NVKSmartPointer<NVKIElementGloberInterface>;

} // namespace kyt::lumo::jup
