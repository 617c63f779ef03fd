/*
 * Checks that BrowserHelper publishes changes to entities so that the model browser's trees follow
 * them. The tests add, rename, move and remove entities through a helper and then compare the
 * nodes of the model and study trees, the entities themselves, or the commands sent to switch
 * views. An entity's type name picks the tree unless the helper was built for a certain tab, and
 * in a group the first entity decides. The last tests take away lookups and services to see which
 * operations still work.
 */
#include "host/appfw/cmdprocessor.h"
#include "host/objectmodel/model.h"
#include "host/persistence/referencelist.h"
#include "host/plugins/modelbrowser.h"
#include "platform/kernel/servicenames.h"
#include "platform/plugins/servicecachegeomplugin.h"
#include "plugins/geomplugin/utilities/environment/pluginaccess.h"
#include "plugins/geomplugin/utilities/selection/browserhelper.h"
#include "tests/facetbody/create/creationfixture.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Entity = NVKSmartPointer<host::Object>;

// Offers one entity per case: two that belong in the model tree, one for the study tree, and a
// stranger whose type name differs from the solid's in case alone and is therefore not recognised.
class Browser : public testing::Test {
protected:
    Entity make(const UnicodeString& typeName, const UnicodeString& name) {
        return model.create<host::Object>(model, typeName, name);
    }

    // Searches the model tree only. Throwing, rather than returning null, ends the test with a
    // clear message.
    const host::BrowserTree::Node& nodeOf(const Entity& entity) const {
        const auto* node = tree.find(entity->getEntityReference());
        return node ? *node : throw std::runtime_error("The entity has no node");
    }

    Application host;
    host::Model& model = host.get<host::Model>();
    host::ModelBrowser& browser = host.get<host::ModelBrowser>();
    const host::BrowserTree& tree = browser.model();

    const Entity solid = make(u"FACETSOLID", u"Solid");
    const Entity sheet = make(u"FACETSHEET", u"Sheet");
    const Entity results = make(u"Simulation.Motion.Scenario.Results", u"Results");
    const Entity stranger = make(u"facetsolid", u"Stranger");
};

TEST_F(Browser, ShowsAFacetSolidUntilItIsRemoved) {
    const BrowserHelper helper;

    helper.addNodeToRoot(solid);
    EXPECT_EQ(nodeOf(solid).parent, model.root().getEntityReference());

    // A rename alone does not reach the browser; the label changes once updateNode() announces it.
    solid->setName(u"Bracket");
    EXPECT_THAT(tree.labels(), ElementsAre(u"Solid"));
    helper.updateNode(solid);
    EXPECT_THAT(tree.labels(), ElementsAre(u"Bracket"));

    helper.removeNode(solid);
    EXPECT_THAT(tree.nodes(), IsEmpty());
}

using BrowserOfCreatedBodies = CreationFixture;

TEST_F(BrowserOfCreatedBodies, KnowsThemByTheirKind) {
    const host::BrowserTree& tree = host.get<host::ModelBrowser>().model();
    const BrowserHelper browser;
    // The lambda returns a value, so the fatal ASSERT macros cannot be used in it. Failures are
    // recorded with EXPECT_OK, and the entities are checked for null after both calls.
    const auto bodyOf = [&](const auto& mesh, const Wanted& wanted) {
        appfw::IEntity entity;
        // Clears the result of the previous creation before the next body is made.
        made = {};
        EXPECT_OK(identify(mesh));
        EXPECT_OK(create(wanted));
        EXPECT_OK(Utility::activeGeomSession()->getBodyEntity(body(), entity));
        return entity;
    };
    const appfw::IEntity solid = bodyOf(shapes::boxShell(2), {.solid = true});
    const appfw::IEntity wire = bodyOf(shapes::barL(3), {});
    ASSERT_TRUE(solid && wire);
    EXPECT_EQ(solid->getTypeName(), u"FACETSOLID");
    EXPECT_EQ(wire->getTypeName(), u"FACETWIRE");

    browser.addNodes({solid, wire});
    EXPECT_THAT(tree.nodes(), SizeIs(2));

    // No tab is named here, so wire and solid must both be recognised by the type names that
    // creation gave them.
    browser.removeNode(wire);
    implementationOf<host::Object>(solid)->setName(u"Bracket");
    browser.updateNode(solid);
    EXPECT_THAT(tree.labels(), ElementsAre(u"Bracket"));
}

TEST_F(Browser, TakesTheTabFromTheFirstEntity) {
    const BrowserHelper helper;
    helper.addNode(nullptr);
    helper.addNode(stranger);
    helper.addNodes({});
    // The solid alone would be shown, but the stranger comes first and has no tab, so the whole
    // group is dropped.
    helper.addNodes({stranger, solid});
    EXPECT_THAT(tree.nodes(), IsEmpty());

    // The solid sends the whole group to the model tree, including the results. The single call
    // that follows puts the results into the study tree as well.
    helper.addNodes({solid, results, sheet});
    helper.addNode(results);
    results->setName(u"Run");
    // Led by the solid again, this update reaches the model tree alone. That is why the results
    // read Run there and still Results in the study tree.
    helper.updateNodes({solid, results});
    helper.removeNodes({solid, sheet});

    EXPECT_THAT(tree.labels(), ElementsAre(u"Run"));
    EXPECT_THAT(browser.study().labels(), ElementsAre(u"Results"));
}

TEST_F(Browser, AnnouncesAttributesAndSetsThemOnlyWhenAsked) {
    const BrowserHelper helper;
    // Asks the entity itself, as opposed to the node in the browser.
    const auto has = [](const Entity& entity, const std::string& name) {
        NVKAny_24_8 value;
        return entity->getAttribute(name, value).isOk();
    };
    helper.addNodes({solid, sheet});

    helper.updateNodesAttribute({solid, sheet}, "layer", NVKAny_24_8(1));
    helper.updateAttribute(sheet, "layer", NVKAny_24_8(2), false);
    // An entity without a node can still have the attribute set on it, because the last argument
    // asks for that.
    helper.updateAttribute(stranger, "layer", NVKAny_24_8(3), true);
    // An empty attribute name is ignored altogether: neither the node nor the entity receives it.
    helper.updateAttribute(solid, "", NVKAny_24_8(4), true);

    EXPECT_THAT(nodeOf(solid).attributes, SizeIs(1));
    EXPECT_EQ(nodeOf(solid).attributes.at("layer").convertTo<int>(), 1);
    EXPECT_EQ(nodeOf(sheet).attributes.at("layer").convertTo<int>(), 2);
    // For the solid and the sheet the value was announced to the browser without being stored in
    // the entities.
    EXPECT_FALSE(has(solid, "layer") || has(sheet, "layer") || has(solid, ""));
    EXPECT_TRUE(has(stranger, "layer"));
}

TEST_F(Browser, ListsNewPartsInTheirOrder) {
    const Entity first = model.addPart(u"First");
    const Entity second = model.addPart(u"Second");

    // The parts land in the model tree even though the helper was built for the study tab. Null
    // entries are skipped, and the order is that of the call, not of creation.
    BrowserHelper(BrowserHelper::MB_STUDY).addParts({second, nullptr, first});

    EXPECT_THAT(tree.labels(), ElementsAre(u"Second", u"First"));
    EXPECT_EQ(nodeOf(first).attributes.at("commandName").convertTo<std::string>(), "CreatePartCommand");
    EXPECT_NE(nodeOf(first).attributes.at("commandContext").get<appfw::CommandContext>(), nullptr);
}

TEST_F(Browser, PlacesNodesUnderParents) {
    const BrowserHelper helper;
    BrowserHelper(BrowserHelper::MB_STUDY).addNodeToRoot(solid);
    BrowserHelper::addToViewport(sheet);
    // With an explicit tab the node has no parent reference, whereas a helper without one places
    // it under the model's root.
    EXPECT_EQ(nodeOf(solid).parent, CAEData::EntityReference());
    EXPECT_EQ(sheet->owner(), nullptr);

    helper.reparentNode(sheet, solid);
    // A null parent changes nothing, so the sheet stays under the solid.
    helper.reparentNode(sheet, nullptr);
    EXPECT_EQ(sheet->owner(), solid.get());
    EXPECT_EQ(nodeOf(sheet).parent, solid->getEntityReference());

    const auto children =
        makeService<host::ReferenceList>(CAEData::EntityReferenceSequence{sheet->getEntityReference()});
    // Null children are accepted and move nothing.
    helper.reparent(nullptr, results->getEntityReference());
    helper.reparent(children, results->getEntityReference());
    EXPECT_EQ(sheet->owner(), results.get());
    // reparent() changes the owner but leaves the node where it was, unlike reparentNode(), which
    // moves both.
    EXPECT_EQ(nodeOf(sheet).parent, solid->getEntityReference());

    // The base plug-in moves the objects even if the parent's entity can't be found.
    host.faults().fail("getEntity");
    helper.reparent(children, stranger->getEntityReference());
    EXPECT_EQ(sheet->owner(), stranger.get());
}

TEST_F(Browser, SwitchesViewsThroughTheShell) {
    BrowserHelper().showTab(BrowserHelper::MB_STUDY);

    EXPECT_EQ(browser.currentView(), "ModelingPlugin.StudyView");
    // The switch goes through the command processor as a single request, and it must not leave an
    // undo entry of its own.
    const auto& requests = host.get<host::CmdProcessor>().executedRequests();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].identity.commandName, "SwitchMDPView");
    EXPECT_EQ(requests[0].parameters[0].name, "fromViewId");
    EXPECT_FALSE(requests[0].options.hasOwnUndoEntry);
}

TEST_F(Browser, EachTabHasAViewAndNoTabTheEmptyOne) {
    const std::pair<BrowserHelper::MBTab, std::string> views[] = {
        {BrowserHelper::MB_MODEL, "ShellPlugin.ModelView"},
        {BrowserHelper::MB_AR_ITEMIZATION, "ModelingPlugin.PivotDataContext.AnalysisReadiness.Itemization"},
        {BrowserHelper::MB_AR2_OFFENDING_OBJECT, "ModelingPlugin.PivotDataContext.AR2.OffendingObject"},
        {BrowserHelper::MB_NONE, ""},
    };
    for (const auto& [tab, view] : views) {
        BrowserHelper().showTab(tab);
        // The view to switch to is the second parameter; the first one is fromViewId.
        EXPECT_EQ(host.get<host::CmdProcessor>().executedRequests().back().parameters[1].value.convertTo<std::string>(),
                  view);
    }
    EXPECT_THAT(host.get<host::CmdProcessor>().executedRequests(), SizeIs(std::size(views)));
}

TEST_F(Browser, PublishesNothingForATabUntilItsDomainIsFound) {
    // Fails the second domain lookup alone. The counter lives in the closure, hence `mutable`, and
    // an empty optional lets a call go through.
    host.faults().intercept("getEventDomainId", [lookUps = 0]() mutable {
        return ++lookUps == 2 ? std::optional(genericFailure()) : std::nullopt;
    });

    BrowserHelper().addNodes({results});
    // A failed lookup must not send the results to the model tree instead.
    EXPECT_THAT(tree.nodes(), IsEmpty());
    EXPECT_THAT(browser.study().nodes(), IsEmpty());

    // A new helper looks the domain up again, so an earlier failure does not last.
    BrowserHelper().addNodes({results});
    EXPECT_THAT(browser.study().labels(), ElementsAre(u"Results"));
}

TEST_F(Browser, DoesWhatItCanWithoutServices) {
    for (const char* name : {ServiceName::entityFramework, ServiceName::entityReferenceList,
                             ServiceName::selectionManager, ServiceName::cmdProcessor, ServiceName::baseCommands})
        host.services().withdraw(name);
    // The cache has to be refilled after the services are withdrawn and before the helper is
    // built, or the helper would still work with the old ones.
    ServiceCacheGeomPlugin::fillFrom(&host.services());
    const BrowserHelper helper;

    helper.addNodeToRoot(solid);
    helper.addNodes({sheet});
    helper.addParts({sheet});
    helper.updateAttribute(solid, "layer", NVKAny_24_8(1), true);
    helper.showTab(BrowserHelper::MB_STUDY);
    // Adding to the root and removing still work. Adding through addNodes() or addParts(),
    // announcing an attribute and switching tabs do nothing, but must not fail.
    EXPECT_THAT(tree.labels(), ElementsAre(u"Solid"));
    EXPECT_THAT(nodeOf(solid).attributes, IsEmpty());
    helper.removeNodes({solid});

    // With no service source at all, adding a node is silently ignored.
    ServiceCacheGeomPlugin::fillFrom(nullptr);
    BrowserHelper().addNode(sheet);
    EXPECT_THAT(tree.nodes(), IsEmpty());
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
