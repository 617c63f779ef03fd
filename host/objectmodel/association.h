#pragma once

#include "host/objectmodel/object.h"
#include "platform/objectmodel/association.h"

namespace kyt::host {

class Association final : public NVKExtends<Object, TAV::ITAVAssociationInterface> {
public:
    explicit Association(TAV::AssociationKind kind, TAV::ITAVGeometrySequence geometries = {})
        : NVKExtends(u"Association::Association", u"Association"), m_kind(kind), m_geometries(std::move(geometries)) {}

    TAV::AssociationKind getKind() const override { return m_kind; }
    TAV::ITAVGeometrySequence getGeometries() const override { return m_geometries; }

private:
    TAV::AssociationKind m_kind;
    TAV::ITAVGeometrySequence m_geometries;
};

} // namespace kyt::host
