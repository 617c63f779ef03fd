#pragma once

#include "platform/objectmodel/model.h"

namespace NVK::TAV {

inline constexpr char16_t instrumentationContainerTypeName[] = u"Part::InstrumentationContainer";
inline constexpr char16_t motionEnvelopeSensorTypeName[] = u"Part::MotionEnvelopeSensor";

/// Holds the sensors of a model.
class ITAVInstrumentationContainerInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVInstrumentationContainer";

    /// In the order in which they were added, without those that are deleted.
    virtual ITAVObjectSequence getContainedObjects(const UnicodeString& typeName) const = 0;
};
using ITAVInstrumentationContainer = NVKSmartPointer<ITAVInstrumentationContainerInterface>;

/// Measures the space that some bodies and some pieces of bodies sweep as they move.
class ITAVMotionEnvelopeSensorInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVMotionEnvelopeSensor";

    virtual ITAVGeomBodySequence getGeomBodies() const = 0;
    virtual ITAVGeometrySequence getEnvelopeGeometry() const = 0;
};
using ITAVMotionEnvelopeSensor = NVKSmartPointer<ITAVMotionEnvelopeSensorInterface>;
using ITAVMotionEnvelopeSensorSequence = NVKSequence<ITAVMotionEnvelopeSensor>;

} // namespace NVK::TAV
