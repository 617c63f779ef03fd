#pragma once

#include "platform/kernel/serviceobject.h"
#include "platform/objectmodel/model.h"
#include "platform/plugins/geomsession.h"

#include <map>

namespace kyt::host {

class DisplayModel final : public NVKImplements<lumo::plugin::geometry::NVKIGeometryDisplayModelInterface> {
public:
    explicit DisplayModel(TAV::ITAVModel model) : m_model(std::move(model)) {}

    /// The instances that were registered for a part of the geometry layer, in that order.
    TAV::ITAVInstanceSequence instancesOf(std::int32_t partId) const;

    TAV::ITAVModel getTAVModel() const override;
    NVKResult_24_8 registerPartInstance(std::int32_t partId, const TAV::ITAVInstance& instance) override;

private:
    TAV::ITAVModel m_model;
    std::map<std::int32_t, TAV::ITAVInstanceSequence> m_instances;
};

} // namespace kyt::host
