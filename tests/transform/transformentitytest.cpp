/*
 * Pins down the answers of a transform entity to requests it doesn't support, and how its manager
 * compares entity references. The factory makes the entities and hands out the one manager, which
 * is used here through two of its interfaces. Output arguments start with a value, so that a test
 * can see whether a call cleared them.
 */
#include "plugins/geomplugin/utilities/history/geomurcommands.h"
#include "plugins/geomplugin/utilities/transform/transformentityfactory.h"
#include "plugins/geomplugin/utilities/transform/transformentitymanager.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

TEST(TransformEntities, RefuseAttributesAndLookAndGiveBackNoCommand) {
    Application host;
    GeomAxisXYZ axes;
    const appfw::IEntity entity = TransformEntityFactory::instance().createTransformEntityEx(axes);
    const auto anyCommand = [] { return appfw::IURCommand(makeService<GeomDeleteUndoRedoCommand>(u"delete")); };

    // The command is filled before each call, because both the refused setter and the successful
    // getURCommand have to empty it.
    appfw::IURCommand command = anyCommand();
    EXPECT_THAT(entity->setAttribute("name", NVKAny_24_8(1), command), IsGenericFailure());
    EXPECT_FALSE(command);
    command = anyCommand();
    EXPECT_OK(appfw::ITransformable(entity)->getURCommand(command));
    EXPECT_FALSE(command);

    NVKAny_24_8 value(2.0);
    EXPECT_THAT(entity->getAttribute("name", value), IsGenericFailure());
    EXPECT_FALSE(value.convertTo<double>());
    appfw::DisplayColor color{};
    EXPECT_THAT(entity->getDisplayColor(color), IsGenericFailure());

    EXPECT_FALSE(entity->getParent());
    EXPECT_FALSE(entity->getChild(u"any"));
    // Adding a child reports success but has no effect, as the count and list below show.
    EXPECT_OK(entity->addChild(entity, u"itself"));
    EXPECT_EQ(entity->getChildCount(), 0U);
    EXPECT_THAT(entity->getChildren(), IsEmpty());
    UnicodeString script = u"kept?";
    EXPECT_EQ(entity->getScriptObject(script), u"");
    EXPECT_EQ(script, u"");

    const appfw::ITransformable moved(entity);
    EXPECT_OK(moved->dynTransformBegin());
    EXPECT_OK(moved->dynTransformEnd());
}

TEST(TransformEntities, TheirManagerTellsReferencesApartOnlyByTheirService) {
    Application host;
    GeomPlane plane;
    TransformEntityFactory& factory = TransformEntityFactory::instance();
    // The order of these two creations matters: the service comparisons below expect the entity
    // made first to sort first.
    const appfw::IEntity older = factory.createTransformEntity(plane);
    const appfw::IEntity newer = factory.createTransformEntity(plane);
    const appfw::IInterfaceProvider manager(factory.transformManager());

    const CAEData::EntityReference first{.service = older, .privateId = 1};
    const CAEData::EntityReference second{.service = newer, .privateId = 2};
    const CAEData::EntityReference orphan{.privateId = 3};
    // Neither the service nor the private id enters into this comparison, although the hash code
    // of a reference is its private id.
    EXPECT_TRUE(manager->entityReferenceEquals(first, second));
    EXPECT_FALSE(manager->entityReferenceLessThan(first, second));
    EXPECT_EQ(manager->entityReferenceHashCode(second), 2);

    EXPECT_FALSE(manager->entityServiceEquals(first, second));
    // The private id, 9 here against 1, is ignored when services are compared.
    EXPECT_TRUE(manager->entityServiceEquals(first, {.service = older, .privateId = 9}));
    EXPECT_TRUE(manager->entityServiceLessThan(first, second));
    EXPECT_FALSE(manager->entityServiceLessThan(second, first));
    EXPECT_TRUE(manager->entityServiceLessThan(orphan, first)) << "no service counts as the oldest";
    EXPECT_EQ(manager->entityServiceHashCode(orphan), 0);
    // The hash is the service's instance id cut to 32 bits, or 0 without a service.
    EXPECT_EQ(manager->entityServiceHashCode(first), static_cast<std::int32_t>(older.instanceId()));

    const appfw::IEntityManager entities(factory.transformManager());
    EXPECT_EQ(entities->getPluginName(), "KYT.GeomPlugin");
    EXPECT_EQ(entities->getObjectInterfaceName(), "kyt.lumo.appfw.IEntity");
    EXPECT_TRUE(entities->canDeleteType());
    EXPECT_FALSE(entities->canCenterInModelBrowser());
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
