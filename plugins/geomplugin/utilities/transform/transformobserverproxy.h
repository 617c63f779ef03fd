/*
 * Adapts a plain command object to the observer interface that the transform service expects. The
 * matrix callbacks and change notices are forwarded with their arguments, and the command's result
 * goes back to the service unchanged. The proxy holds no state besides the reference to the
 * command.
 */
#pragma once

#include "platform/appfw/transformservice.h"
#include "platform/kernel/serviceobject.h"
#include "plugins/geomplugin/utilities/transform/transformobserver.h"

namespace kyt::lumo::plugin::geometry {

// Serves as a template argument below, which needs an object with static storage. `inline` makes
// it one object for all translation units, so the base class is the same type in each.
inline constexpr char TansformObserverProxyName[] = "kyt.lumo.plugin.geometry.GeomTransformObserver";

/// Relays the transform service's callbacks to a command, which is no service object and isn't owned.
class TransformObserverProxy final
    : public NVKServiceObjectImpl1<appfw::NVKITransformObserverInterface, TansformObserverProxyName> {
public:
    explicit TransformObserverProxy(ITransformObserver& observer) : m_observer(observer) {}

    NVKResult_24_8 initialize(const NVKSequence<double>& matrix) override { return m_observer.initialize(matrix); }
    NVKResult_24_8 move(const NVKSequence<double>& matrix) override { return m_observer.move(matrix); }
    NVKResult_24_8 preview(const NVKSequence<double>& matrix) override { return m_observer.preview(matrix); }
    NVKResult_24_8 transform(const NVKSequence<double>& matrix) override { return m_observer.transform(matrix); }

    NVKResult_24_8 notifyChange(int change, const NVKAny_24_8& value) override {
        return m_observer.notifyChange(change, value);
    }

    // Answered here without calling `m_observer`.
    NVKResult_24_8 handlePMValueChanged(const NVKNamedValue&) override { return success(); }

private:
    // A reference doesn't keep the command alive, so the proxy must be detached from the service
    // before the command is destroyed.
    ITransformObserver& m_observer;
};

} // namespace kyt::lumo::plugin::geometry
