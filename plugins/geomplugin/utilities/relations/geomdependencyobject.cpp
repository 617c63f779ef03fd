/*
 * Works out which bodies and part instances an object depends on, from the kinds of its type and
 * the bodies and geometries it refers to. Instances are derived from the bodies, so the part kind
 * builds on the other two. Nothing is stored between calls: each one asks the object again. The
 * factory functions at the end choose the class by type name and join the results for all listed
 * types.
 */
#include "plugins/geomplugin/utilities/relations/geomdependencyobject.h"

#include "platform/objectmodel/sensors.h"
#include "plugins/geomplugin/utilities/framework/tavcompare.h"
#include "plugins/geomplugin/utilities/relations/modelaccess.h"

namespace kyt::lumo::plugin::geometry {

TAV::ITAVInstanceSequence GeomDependencyObjectBase::getDependencyInstances() const {
    std::set<TAV::ITAVInstance, TAVCompare> instances;
    // The part kind alone gives no instances, since getDependencyGeomBodies then returns nothing.
    // With the body kind added, two bodies of one part give one instance.
    if (m_kinds.contains(DEPENDENCY_GEOM_PART))
        for (const TAV::ITAVGeomBody& body : getDependencyGeomBodies())
            if (const TAV::ITAVInstance instance = body ? relations::firstInstanceOfPart(body->getOwner()) : nullptr)
                instances.insert(instance);
    return toSequence(instances);
}

TAV::ITAVGeomBodySequence GeomDependencyObjectBase::getDependencyGeomBodies() const {
    std::set<TAV::ITAVGeomBody, TAVCompare> bodies;
    // Handles go in as the sensor gives them, without a check for null, so users of the result
    // have to check, as getDependencyInstances does.
    if (m_kinds.contains(DEPENDENCY_GEOM_BODY))
        for (const TAV::ITAVGeomBody& body : getReferencedGeomBodies())
            bodies.insert(body);
    if (m_kinds.contains(DEPENDENCY_GEOMETRY))
        for (const TAV::ITAVGeometry& geometry : getReferencedGeometries())
            if (const auto body = geometry ? quietCast<TAV::ITAVGeomBody>(geometry->getOwner()) : nullptr)
                bodies.insert(body);
    return toSequence(bodies);
}

TAV::ITAVGeomBodySequence GeomDependencyEnvelope::getReferencedGeomBodies() const {
    const auto sensor = quietCast<TAV::ITAVMotionEnvelopeSensor>(getTAVObject());
    return sensor ? sensor->getGeomBodies() : TAV::ITAVGeomBodySequence();
}

TAV::ITAVGeometrySequence GeomDependencyEnvelope::getReferencedGeometries() const {
    const auto sensor = quietCast<TAV::ITAVMotionEnvelopeSensor>(getTAVObject());
    return sensor ? sensor->getEnvelopeGeometry() : TAV::ITAVGeometrySequence();
}

std::shared_ptr<GeomDependencyObjectCollection> createDependencyObjects(const UnicodeString& typeName,
                                                                        const TAV::ITAVObjectSequence& objects,
                                                                        const DependencyKinds& kinds) {
    if (objects.empty())
        return nullptr;
    auto collection = std::make_shared<GeomDependencyObjectCollection>();
    // Another type gets an empty collection even if the options list it, so a new kind of sensor
    // needs its own branch and class here.
    if (typeName == TAV::motionEnvelopeSensorTypeName)
        for (const TAV::ITAVObject& object : objects)
            collection->push_back(std::make_shared<GeomDependencyEnvelope>(object, kinds));
    return collection;
}

std::shared_ptr<GeomDependencyObjectCollection> createDependencyObjectCollection(const ObjectsByTypeName& objects,
                                                                                 const DependencyDefDataEx& table) {
    auto collection = std::make_shared<GeomDependencyObjectCollection>();
    for (const auto& [typeName, ofType] : objects) {
        const auto listed = table.kindsByTypeName.find(typeName);
        if (listed == table.kindsByTypeName.end())
            continue;
        // Null stands for a type without objects and must not be dereferenced.
        if (const auto made = createDependencyObjects(typeName, ofType, listed->second))
            collection->insert(collection->end(), made->begin(), made->end());
    }
    return collection;
}

} // namespace kyt::lumo::plugin::geometry
