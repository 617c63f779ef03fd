#pragma once

#include "host/objectmodel/model.h"
#include "platform/plugins/geomsession.h"

#include <map>
#include <tuple>

namespace kyt::host {

/// A body as one instance places it in one scenario. Its owner is that instance. It is deleted while it isn't shown.
class DisplayBody final : public NVKExtends<Object, TAV::ITAVGeomBodyInterface> {
public:
    explicit DisplayBody(const TAV::ITAVGeomBody& body) : NVKExtends(u"BODY", body->getName()), m_body(body) {}

    const TAV::ITAVGeomBody& body() const { return m_body; }

    TAV::ITAVGeometrySequence getGeometries() const override { return m_body->getGeometries(); }
    TAV::ITAVGeometry createGeometry(std::int32_t kind, std::int32_t entityId) override {
        return m_body->createGeometry(kind, entityId);
    }

private:
    friend class DisplayModel;

    TAV::ITAVGeomBody m_body;
    int m_holds = 0;
};

class DisplayModel final : public NVKImplements<lumo::plugin::geometry::NVKIGeometryDisplayModelInterface> {
public:
    explicit DisplayModel(NVKSmartPointer<Model> model) : m_model(std::move(model)) {}

    /// The instances that were registered for a part of the geometry layer, in that order.
    TAV::ITAVInstanceSequence instancesOf(std::int32_t partId) const;

    /// The bodies that are shown for scenarios, in the order in which they were first acquired.
    NVKSequence<NVKSmartPointer<DisplayBody>> shownBodies() const;

    TAV::ITAVModel getTAVModel() const override;
    NVKResult_24_8 registerPartInstance(std::int32_t partId, const TAV::ITAVInstance& instance) override;
    lumo::appfw::IEntity acquireDisplayBody(const TAV::ITAVGeomBody& body, const CAEData::GUIDDATA& scenario,
                                            const TAV::ITAVInstance& instance) override;

    /// Raises for a body that isn't shown.
    void releaseDisplayBody(const TAV::ITAVGeomBody& displayBody) override;

private:
    /// The scenario, the instance and the body.
    using Showing = std::tuple<CAEData::GUIDDATA, CAEData::GUIDDATA, CAEData::GUIDDATA>;

    NVKSmartPointer<Model> m_model;
    std::map<Showing, NVKSmartPointer<DisplayBody>> m_displayBodies;
    std::map<std::int32_t, TAV::ITAVInstanceSequence> m_instances;
};

} // namespace kyt::host
