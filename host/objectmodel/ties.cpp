/*
 * Implements the parts of ties and interactions that pass through `injectedFault`, which is given
 * the method's name first. Where there is a result to replace, a reported fault yields an empty
 * sequence or null.
 */
#include "host/objectmodel/ties.h"

#include "host/kernel/faults.h"
#include "host/objectmodel/model.h"

namespace kyt::host {

void GeomTie::setPersistentId(const std::string& persistentId) {
    injectedFault(__func__);
    m_persistentId = persistentId;
}

void GeomTie::setGeometry(const TAV::ITAVGeometry& geometry) {
    injectedFault(__func__);
    m_geometry = geometry;
}

TAV::ITAVGeometrySequence GeomTie::getGeometries() const {
    // An unset value and an empty sequence look the same here; `isGeometriesSet` tells them apart.
    return m_geometries.value_or(TAV::ITAVGeometrySequence());
}

void GeomTie::setGeometries(const TAV::ITAVGeometrySequence& geometries) {
    injectedFault(__func__);
    m_geometries = geometries;
}

void Interaction::addInstance(const TAV::ITAVInstance& instance) {
    injectedFault(__func__);
    // Null and already connected instances are ignored, which keeps `connectedInstances` free of
    // repeats.
    if (instance && std::ranges::find(m_connected, instance) == m_connected.end())
        m_connected.push_back(instance);
}

TAV::ITAVInstanceSequence Interaction::getInstances() const {
    return injectedFault(__func__) ? TAV::ITAVInstanceSequence() : relatedOfKind<Instance, TAV::ITAVInstance>();
}

TAV::ITAVGeomTieConnectorRep Interaction::createTieAdapter(const UnicodeString& name) {
    if (injectedFault(__func__))
        return nullptr;
    // An empty name is replaced by "Tie".
    return model().create<TieAdapter>(*this, name.isEmpty() ? UnicodeString(u"Tie") : name);
}

} // namespace kyt::host
