#pragma once

#include "platform/kernel/result.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry {

/// The base of a command that follows the manipulator. It overrides what it needs; the rest succeeds and does nothing.
/// The operations mean what those of `appfw::NVKITransformObserver` do.
class GEOMUTIL_EXPORT ITransformObserver {
public:
    virtual NVKResult_24_8 initialize(const NVKSequence<double>& /*matrix*/) { return success(); }
    virtual NVKResult_24_8 move(const NVKSequence<double>& /*matrix*/) { return success(); }
    virtual NVKResult_24_8 preview(const NVKSequence<double>& /*matrix*/) { return success(); }
    virtual NVKResult_24_8 transform(const NVKSequence<double>& /*matrix*/) { return success(); }
    virtual NVKResult_24_8 notifyChange(int /*change*/, const NVKAny_24_8& /*value*/) { return success(); }

    /// The transform tool's own call of this isn't passed on.
    virtual NVKResult_24_8 handlePMValueChanged(const NVKNamedValue& /*parameter*/) { return success(); }

protected:
    ~ITransformObserver() = default;
};

} // namespace kyt::lumo::plugin::geometry
