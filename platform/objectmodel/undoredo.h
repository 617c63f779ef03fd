#pragma once

#include "platform/kernel/smartpointer.h"

namespace kyt::lumo::appfw {
class IURCommandInterface;
} // namespace kyt::lumo::appfw

namespace NVK::TAV {

/// Is told of each change that the object model can take back by itself. Implemented by the undo stack.
class ITAVChangeRecorderInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVChangeRecorder";

    virtual void recordChange(const NVKSmartPointer<kyt::lumo::appfw::IURCommandInterface>& change) = 0;
};
using ITAVChangeRecorder = NVKSmartPointer<ITAVChangeRecorderInterface>;

/// The side of the service "NVK.TAV.TAVCore" that tracks changes for undoing. Calls may raise `TAVException`.
class ITAVUndoRedoInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVUndoRedo";

    /// `attached` is 0 without a recorder; `changes` counts what has been recorded.
    virtual void getTrackingState(std::int32_t& attached, std::int32_t& changes) const = 0;

    virtual bool isTrackingPaused() const = 0;
    virtual void pauseTracking() = 0;
    virtual void resumeTracking() = 0;

    virtual ITAVChangeRecorder getChangeRecorder() const = 0;
    virtual void setChangeRecorder(const ITAVChangeRecorder& recorder) = 0;
};
using ITAVUndoRedo = NVKSmartPointer<ITAVUndoRedoInterface>;

} // namespace NVK::TAV
