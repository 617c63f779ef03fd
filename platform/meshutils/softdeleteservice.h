#pragma once

#include "platform/persistence/persistence.h"

namespace kyt::lumo::jup {

/// The service "kyt.lumo.jup.SoftDeleteService".
class ISoftDeleteServiceInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.jup.ISoftDeleteService";

    /// Whether the object is kept only so that its deletion can be undone.
    virtual bool isSoftDeleted(const CAEData::IPersistentObject& object) const = 0;
};
using ISoftDeleteService = NVKSmartPointer<ISoftDeleteServiceInterface>;

} // namespace kyt::lumo::jup
