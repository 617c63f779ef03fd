#include "host/plugins/geometry/displaymodel.h"

#include "host/kernel/faults.h"

namespace kyt::host {

TAV::ITAVInstanceSequence DisplayModel::instancesOf(std::int32_t partId) const {
    const auto found = m_instances.find(partId);
    return found != m_instances.end() ? found->second : TAV::ITAVInstanceSequence();
}

TAV::ITAVModel DisplayModel::getTAVModel() const {
    return injectedFault(__func__) ? nullptr : m_model;
}

NVKResult_24_8 DisplayModel::registerPartInstance(std::int32_t partId, const TAV::ITAVInstance& instance) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (!instance)
        return genericFailure();
    m_instances[partId].push_back(instance);
    return success();
}

} // namespace kyt::host
