/*
 * Provides a container that finds its sensors among its children by type name, and a motion
 * envelope sensor that hands out the bodies and envelope geometry it was built with.
 */
#pragma once

#include "host/objectmodel/object.h"
#include "platform/objectmodel/sensors.h"

namespace kyt::host {

/// The owner of the sensors.
class InstrumentationContainer final : public NVKExtends<Object, TAV::ITAVInstrumentationContainerInterface> {
public:
    InstrumentationContainer() : NVKExtends(TAV::instrumentationContainerTypeName, u"Instrumentation") {}

    TAV::ITAVObjectSequence getContainedObjects(const UnicodeString& typeName) const override {
        // The container keeps no list of its own: the children of that type are looked up on each
        // call and handed out as general objects.
        return living<Object, TAV::ITAVObject>(getChildrenByType(typeName));
    }
};

class MotionEnvelopeSensor final : public NVKExtends<Object, TAV::ITAVMotionEnvelopeSensorInterface> {
public:
    MotionEnvelopeSensor(TAV::ITAVGeomBodySequence bodies, TAV::ITAVGeometrySequence geometry)
        : NVKExtends(TAV::motionEnvelopeSensorTypeName, u"Motion envelope"),
          m_bodies(std::move(bodies)),
          m_geometry(std::move(geometry)) {}

    // Set once by the constructor, as is the envelope geometry.
    TAV::ITAVGeomBodySequence getGeomBodies() const override { return m_bodies; }
    TAV::ITAVGeometrySequence getEnvelopeGeometry() const override { return m_geometry; }

private:
    TAV::ITAVGeomBodySequence m_bodies;
    TAV::ITAVGeometrySequence m_geometry;
};

} // namespace kyt::host
