/*
 * Checks which sensors the dependency manager reports when bodies or parts change. A sensor refers
 * to bodies directly or through the faces of its envelope, and the manager finds it from the
 * changed ids by the default dependencies or by those set in the GeomPlugin.Dependency options. As
 * the options are read once, the order of setting and asking decides the result.
 */
#include "host/objectmodel/sensors.h"
#include "host/plugins/geometry/boxbody.h"
#include "host/plugins/geometry/geometrymirror.h"
#include "plugins/geomplugin/utilities/environment/geommacro.h"
#include "plugins/geomplugin/utilities/relations/geombulkgeneratedependencymanager.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

/// One sensor names the first body, and another has two faces of it and one of the second.
class Dependencies : public testing::Test {
protected:
    TAV::ITAVObject addSensor(const TAV::ITAVGeomBodySequence& bodies, const hrl::HRLLongList& faces) {
        TAV::ITAVGeometrySequence envelope;
        for (const std::int32_t face : faces)
            envelope.push_back(mirror.geometryOf(face));
        return model.create<host::MotionEnvelopeSensor>(*container, bodies, envelope);
    }

    TAV::ITAVObjectSequence onBodies(const hrl::HRLLongList& ids) const {
        return manager.getBodyChangedDependencyTAVObjects(ids);
    }

    TAV::ITAVObjectSequence onPartOf(const host::BoxBody& box) const {
        return manager.getPartChangedDependencyTAVObjects(box.part->getInstances());
    }

    Application host;
    host::GeometryMirror& mirror = host.get<host::GeometryMirror>();
    host::Model& model = mirror.model();
    const host::BoxBody first = addBoxBody(host);
    const host::BoxBody second = addBoxBody(host);
    const NVKSmartPointer<host::Object> container = model.create<host::InstrumentationContainer>(model);
    const TAV::ITAVObject ofBody = addSensor({first.body}, {});
    const TAV::ITAVObject ofFaces = addSensor({}, {second.faces[0], first.faces[0], first.faces[1]});
    const GeomBulkGenerateDependencyManager manager{nullptr, nullptr};
};

TEST_F(Dependencies, AreByDefaultOnBodiesAndTheirFaces) {
    EXPECT_THAT(onBodies({second.bodyId}), ElementsAre(ofFaces));
    // ofFaces is reached through both bodies and still listed once, and the order isn't that of
    // the ids.
    EXPECT_THAT(onBodies({second.bodyId, first.bodyId}), ElementsAre(ofBody, ofFaces));
    EXPECT_THAT(manager.getBodyChangedDependencyTAVObjects({}, {second.bodyId}, {}), ElementsAre(ofFaces));
    EXPECT_THAT(onBodies({first.faces[0], 0}), IsEmpty());
    EXPECT_THAT(onPartOf(first), IsEmpty());

    // When the kind of an id can't be found out, the answer errs towards too many: even 0, which
    // found nothing above, brings both sensors. Those below a deleted container stay out even
    // then.
    host.faults().fail("getGeomEntityInfo");
    EXPECT_THAT(onBodies({0}), SizeIs(2));
    container->setDeleted(true);
    EXPECT_THAT(onBodies({0}), IsEmpty());
}

TEST_F(Dependencies, AreReadFromTheOptionsOnce) {
    const NVKSequence<UnicodeString> types = {TAV::motionEnvelopeSensorTypeName, u"Part::OtherSensor"};
    // Its type is in the list, but it has neither bodies nor faces and must not turn up.
    model.create<host::Object>(*container, u"Part::OtherSensor", u"Other");
    // A query without ids doesn't read the options yet, so those set next still count.
    EXPECT_THAT(onBodies({}), IsEmpty());
    ASSERT_OK(GeomMacro::setStringSequence(u"GeomPlugin.Dependency.GeomPart", types));
    ASSERT_OK(GeomMacro::setStringSequence(u"GeomPlugin.Dependency.Geometry", types));

    EXPECT_THAT(onPartOf(first), ElementsAre(ofFaces));
    // A further placement of the same part isn't the instance that the faces depend on.
    EXPECT_THAT(manager.getPartChangedDependencyTAVObjects({model.place(*first.part)}), IsEmpty());

    // Comes too late, as the query above has read the options. With the other two lists set, the
    // default for bodies doesn't hold either, so ofBody is missing although it names this body.
    ASSERT_OK(GeomMacro::setStringSequence(u"GeomPlugin.Dependency.GeomBody", types));
    EXPECT_THAT(onBodies({first.bodyId}), ElementsAre(ofFaces));
}

TEST_F(Dependencies, ListEachBodyAndInstanceOnceInOrder) {
    const GeomDependencyEnvelope envelope(ofFaces, {DEPENDENCY_GEOM_PART, DEPENDENCY_GEOMETRY});
    // The sensor was given a face of the second body before two of the first, so neither order nor
    // repetition is carried over.
    EXPECT_THAT(envelope.getDependencyGeomBodies(), ElementsAre(first.body, second.body));
    EXPECT_THAT(envelope.getDependencyInstances(),
                ElementsAre(first.part->getInstances().front(), second.part->getInstances().front()));
    EXPECT_THAT(GeomDependencyEnvelope(ofFaces, {DEPENDENCY_GEOM_PART}).getDependencyInstances(), IsEmpty());
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
