#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace kyt::lumo::appfw {

class IURCommandInterface;

/// 16 values, row after row, with the translation at 3, 7 and 11.
using Transformation = NVKSequence<double>;

/// An entity that the transform tool can move. Implemented by plug-ins.
class ITransformableInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.ITransformable";

    // A drag, which only changes what is shown until it ends.
    virtual NVKResult_24_8 dynTransformBegin() = 0;
    virtual NVKResult_24_8 dynTransformContinue(const Transformation& transformation) = 0;
    virtual NVKResult_24_8 dynTransformCancel() = 0;
    virtual NVKResult_24_8 dynTransformEnd() = 0;

    virtual NVKResult_24_8 transform(const Transformation& transformation) = 0;

    /// What undoes the last move; null if there is nothing to undo.
    virtual NVKResult_24_8 getURCommand(NVKSmartPointer<IURCommandInterface>& command) = 0;
};
using ITransformable = NVKSmartPointer<ITransformableInterface>;

} // namespace kyt::lumo::appfw
