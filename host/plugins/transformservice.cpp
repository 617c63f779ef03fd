/*
 * Runs the manipulator through its states and tells the observers about each step.
 * continueTransform places it at the target's position, dragTo makes it active, and drop or
 * cancelTransform makes it idle again. The frame from before the drag is kept so that a cancel can
 * return to it. Placing it needs an open tool, while dragging needs a frame, which only a
 * placement supplies.
 */
#include "host/plugins/transformservice.h"

#include "host/kernel/faults.h"

namespace kyt::host {

using namespace lumo::appfw;
using ObserverInterface = NVKITransformObserverInterface;

/// Works on copies, as an observer may move the manipulator or end the transform.
template <class Callback, class... Arguments>
// NOLINTNEXTLINE(performance-unnecessary-value-param): an observer may change what the arguments were copied from
NVKResult_24_8 TransformService::tell(Callback callback, Arguments... arguments) const {
    NVKResult_24_8 firstFailure;
    // Every observer is told, even after one has failed. Results of success, failure A, failure B
    // give A, as the stored result is replaced only while it is still a success. An observer that
    // is removed during the round is still told, and one that is added has to wait for the next.
    for (const Observer& observer : std::vector(m_observers))
        if (const NVKResult_24_8 result = std::invoke(callback, *observer, arguments...); firstFailure.isOk())
            firstFailure = result;
    return firstFailure;
}

void TransformService::changeStatus(Status status) {
    // The new status is stored before anyone is told, so an observer that asks gets the new one.
    // Setting the same status again is silent, as on the second step of a drag. What the observers
    // answer is dropped.
    if (std::exchange(m_status, status) != status)
        tell(&ObserverInterface::notifyChange, ObserverInterface::statusChange, NVKAny_24_8(status));
}

NVKResult_24_8 TransformService::dragTo(const Matrix& frame) {
    // A frame is empty until the manipulator is placed and after it is hidden. The size has to
    // match that of the placed position.
    if (m_frame.empty() || frame.size() != m_frame.size())
        return genericFailure();
    // Saved on the first step only. If a drag goes from A over B to C, this stays A, and a cancel
    // returns there rather than to B.
    if (m_status != Status::Active)
        m_frameBeforeDrag = m_frame;
    m_frame = frame;
    changeStatus(Status::Active);
    const NVKResult_24_8 moved = tell(&ObserverInterface::move, frame);
    // Observers are asked for a preview only when all of them took the move.
    return moved.isOk() ? tell(&ObserverInterface::preview, frame) : moved;
}

NVKResult_24_8 TransformService::drop() {
    if (m_status != Status::Active)
        return genericFailure();
    // Observers hear of the end of the drag before they are asked to apply the frame.
    changeStatus(Status::Idle);
    return tell(&ObserverInterface::transform, m_frame);
}

NVKResult_24_8 TransformService::editValue(const NVKNamedValue& parameter) {
    return m_client ? tell(&ObserverInterface::handlePMValueChanged, parameter) : genericFailure();
}

void TransformService::shutDown() {
    m_observers.clear();
    m_client.reset();
}

NVKResult_24_8 TransformService::setTransformOptions(std::uint32_t options) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_settings.options = options;
    return success();
}

NVKResult_24_8 TransformService::continueTransform(const NVKIService& target, const TransformParameters& parameters) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    const auto support = quietCast<NVKIManipulatorSupport>(target);
    if (!m_client || !support)
        return genericFailure();
    Matrix position;
    // Nothing has been changed up to here, so a failure leaves the settings, frame and status as
    // they were.
    if (NVKResult_24_8 result = support->getPosition(position); result.isFailure())
        return result;

    m_settings.parameters = parameters;
    // Both frames start at the target's position, which also fixes the size that dragTo accepts.
    m_frame = m_frameBeforeDrag = position;
    changeStatus(Status::Placed);
    return tell(&ObserverInterface::initialize, position);
}

NVKResult_24_8 TransformService::cancelTransform() {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // With no drag under way there is nothing to take back, and that counts as success.
    if (m_status != Status::Active)
        return success();
    m_frame = m_frameBeforeDrag;
    changeStatus(Status::Idle);
    // Observers are told to move back, but transform isn't called, as that is for a completed
    // drop.
    return tell(&ObserverInterface::move, m_frame);
}

NVKResult_24_8 TransformService::hideManipulator() {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // An empty frame makes dragTo fail until continueTransform places the manipulator again.
    m_frame.clear();
    changeStatus(Status::Hidden);
    return success();
}

NVKResult_24_8 TransformService::addTransformObserver(const Observer& observer) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // A null observer would break tell, which dereferences each, and a duplicate would be told
    // twice.
    if (!observer || std::ranges::find(m_observers, observer) != m_observers.end())
        return genericFailure();
    m_observers.push_back(observer);
    return success();
}

NVKResult_24_8 TransformService::removeTransformObserver(const Observer& observer) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return successIf(std::erase(m_observers, observer) > 0);
}

NVKResult_24_8 TransformService::offerSnapping(bool offered) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_settings.offersSnapping = offered;
    return success();
}

NVKResult_24_8 TransformService::offerCopying(bool offered) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_settings.offersCopying = offered;
    return success();
}

NVKResult_24_8 TransformService::openTransformTool(const std::string& toolName, const std::string& pluginId,
                                                   const std::string& resourcePath,
                                                   const Framework::NVKIServiceProvider& serviceProvider) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // One client at a time: a second has to wait until closeTransformTool has been called.
    if (m_client)
        return genericFailure();
    m_client = Client{toolName, pluginId, resourcePath, serviceProvider};
    return success();
}

NVKResult_24_8 TransformService::closeTransformTool() {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // The settings return to their defaults even when no tool was open, in which case the call
    // fails. Observers stay registered.
    m_settings = {};
    return successIf(std::exchange(m_client, std::nullopt).has_value());
}

NVKResult_24_8 TransformService::getManipulatorStatus(Status& status) const {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    status = m_status;
    return success();
}

NVKResult_24_8 TransformService::setManipulatorStatus(Status status) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    changeStatus(status);
    return success();
}

} // namespace kyt::host
