#pragma once

#include "platform/kernel/sequence.h"
#include "platform/kernel/smartpointer.h"

namespace kyt::lumo::jup {

/// One face of a solid element.
struct ShellFace {
    /// The element's display index.
    u64 elementIndex = 0;
    std::uint8_t faceNumber = 0;

    friend bool operator==(const ShellFace&, const ShellFace&) = default;
};

/// Implemented by the object model's continuous meshes.
class IGetSolidMeshShellInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.jup.IGetSolidMeshShell";

    /// The faces of those elements that no other of them shares, by element in the given order, then by number.
    /// Ids that name no solid element are passed over, and so are repeats.
    virtual NVKSequence<ShellFace> getShellFaces(const NVKSequence<u64>& elementIds) const = 0;
};
using IGetSolidMeshShell = NVKSmartPointer<IGetSolidMeshShellInterface>;

} // namespace kyt::lumo::jup
