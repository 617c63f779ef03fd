/*
 * Checks how long the objects of a model live and by which keys they are found: reference, GUID,
 * entity id and persistent id. Deleting an owner marks what it owns as deleted and takes it out of
 * the lookup, but the objects stay intact, so that a restore brings them back. Instances form a
 * tree under the model's root, and reference counts show what is left when the host goes.
 */
#include "examples/shapes/shapes.h"
#include "host/appfw/entityframework.h"
#include "host/objectmodel/meshbody.h"
#include "host/objectmodel/modelservices.h"
#include "platform/geometrylayer/hrltypes.h"
#include "platform/kernel/frameworkexceptions.h"
#include "tests/support/testing.h"

namespace kyt::host {
namespace {

constexpr auto sheetBody = static_cast<std::int32_t>(lumo::hrl::VTKEntityType::SheetBody);
constexpr auto face = static_cast<std::int32_t>(lumo::hrl::VTKEntityType::Face);

TEST(Objects, AreFoundByReferenceAndByGuid) {
    Application host;
    Model& model = host.get<Model>();
    const MeshHandle plate = addMesh(host, shapes::quadPlate(1, 1));
    model.create<Object>(*plate.body, u"Property::Made", u"up");

    for (const NVKSmartPointer<Object>& object : model.objects()) {
        EXPECT_EQ(host.get<EntityFramework>().getEntity(object->getEntityReference()), object);
        EXPECT_EQ(host.get<TAVCore>().getObjectByGuid(object->getGuid()), object);
        EXPECT_EQ(host.get<TAVCore>().getObjectByGuidText(object->getGuidText()), object);
    }
    // The type is part of the key: the mesh's reference with the type id of its body finds
    // nothing, although both objects exist.
    CAEData::EntityReference ofAnotherType = plate.reference;
    ofAnotherType.typeId = plate.body->getTypeId();
    EXPECT_FALSE(host.get<EntityFramework>().getEntity(ofAnotherType));
    // An object id alone doesn't make a GUID, so with a first word of 0 nothing is found.
    EXPECT_FALSE(host.get<TAVCore>().getObjectByGuid({0, plate.body->getObjectId()}));
    EXPECT_FALSE(host.get<TAVCore>().getObjectByGuidText(u"-2"));
}

TEST(Objects, GoWithTheirOwnerAndComeBackWithIt) {
    Application host;
    Model& model = host.get<Model>();
    const MeshHandle plate = addMesh(host, shapes::quadPlate(1, 1));
    const auto body = plate.body->part()->addGeomBody(u"Body", sheetBody, {10, "body"});
    const auto geometry = body->addGeometry(face, {11, "face"});
    plate.body->setGeomBody(body);

    TAV::ITAVObjectSequence generated;
    model.bulkOrphan({body}, generated);

    // The mesh body is only associated with the deleted body, so it is reported as affected and
    // loses the association.
    EXPECT_THAT(generated, ElementsAre(plate.body));
    EXPECT_TRUE(geometry->isDeleted());
    // Two, since besides the face the body has a geometry of its own, the one with entity id 10
    // that is looked up at the end.
    EXPECT_THAT(body->getGeometries(), SizeIs(2));
    EXPECT_FALSE(model.getGeometryByPersistentId("face"));
    EXPECT_FALSE(plate.body->getAssociatedGeomBody());

    body->setDeleted(false);
    // The lookup must follow the new id once the face is restored, and the old key must stay
    // empty.
    geometry->setPersistentId("renamed");
    EXPECT_FALSE(model.getGeometryByPersistentId("face"));
    EXPECT_EQ(model.getGeometryByPersistentId("renamed"), geometry);
    EXPECT_EQ(plate.body->getGeometry(), model.getGeometryByEntityId(10));
}

TEST(Instances, FormATreeWithoutRings) {
    Application host;
    Model& model = host.get<Model>();
    const TAV::ITAVInstance assembly = model.createAssemblyInstance(u"Assembly");
    const TAV::ITAVInstance part = model.createPartInstance(u"Part");

    assembly->addChildInstances({part});

    EXPECT_THAT(assembly->getChildInstances(), ElementsAre(part));
    EXPECT_THAT(model.root().getChildren(), ElementsAre(assembly));
    EXPECT_THAT(part->getPart()->getInstances(), ElementsAre(part));
    // The part is already below the assembly, so this would close a ring.
    EXPECT_THAT([&] { assembly->setParentInstance(part); },
                testing::Throws<TAV::TAVException>(
                    testing::Field(&TAV::TAVException::payload, NVKResult_24_8::genericFailureCode)));
    // Without a parent an instance goes back under the root rather than out of the tree.
    part->setParentInstance(nullptr);
    EXPECT_EQ(part->getOwner(), model.getRoot());
}

TEST(Objects, EndWithTheHostOrWithTheirLastHolder) {
    // Declared outside the host's scope, so the handle outlives the host and the counts show
    // whether the objects still hold each other.
    MeshHandle plate;
    {
        Application host;
        plate = addMesh(host, shapes::quadPlate(1, 1));
        plate.body->setGeomBody(plate.body->part()->addGeomBody(u"Body", sheetBody, {10, "body"}));
    }
    EXPECT_EQ(plate.mesh->referenceCount(), 1);
    plate.mesh.reset();
    EXPECT_EQ(plate.body->referenceCount(), 1);
    EXPECT_EQ(implementationOf<Model>(plate.reference.service)->referenceCount(), 2);
}

} // namespace
} // namespace kyt::host
