/*
 * Drives the plugin's selection and highlight helpers against a simulated host, then reads the
 * outcome from the host's own selection and display managers. Ids go in as lists of faces; a
 * selection gives them back as ids or entities, while a highlight turns them into one record with
 * indices inside the body. Several helper objects act on the same host state, so tests mix named
 * and temporary ones. Withdrawn services and injected faults check that calls fail with a result,
 * and that flags raised during a call are lowered again.
 */
#include "host/appfw/selectionmanager.h"
#include "host/display/displaydatamanager.h"
#include "host/geometrylayer/box.h"
#include "platform/kernel/servicenames.h"
#include "plugins/geomplugin/utilities/environment/messageid.h"
#include "plugins/geomplugin/utilities/selection/customhighlight.h"
#include "plugins/geomplugin/utilities/selection/customselection.h"
#include "tests/facetbody/create/creationfixture.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using enum appfw::SelectionChangeMode;
using ddm::HighlightRenderingStyle;

constexpr ddm::HighlightType preview = 2;

// Builds a box inside a part for each test. The position of an id in faces is also the sub-index
// expected in highlight records, so faces[4] is highlighted as 4.
class BoxFaces : public testing::Test {
protected:
    /// Of the one entity that has any.
    NVKSequence<unsigned> highlightedIndices() const {
        // A second record would mean that the highlight was spread over several entities, and the
        // first record alone would then tell only part of it.
        const auto records = display.highlights(preview);
        EXPECT_LE(records.size(), 1u);
        return records.empty() ? NVKSequence<unsigned>() : records.front().subIdxSeq;
    }

    // The host has to stay the first member: the references below point into it, and faces is
    // filled through store. Members are built in the order of their declaration.
    Application host;
    host::GeometryStore& store = host.get<host::GeometryStore>();
    host::SelectionManager& manager = host.get<host::SelectionManager>();
    host::DisplayDataManager& display = host.get<host::DisplayDataManager>();
    const hrl::HRLLongList faces = store.below(addBox(store, store.addPart(u"Part")), hrl::VTKEntityType::Face);
};

TEST_F(BoxFaces, AreSelectedAndReadBackInOrder) {
    CustomSelection selection;

    // Replace keeps the given order and drops 9999, which is no known id. Add then appends
    // faces[2], while faces[4] is neither repeated nor moved.
    selection.updateSelectionList({faces[4], 9999, faces[0]}, Replace);
    selection.updateSelectionList({faces[2], faces[4]}, Add);
    EXPECT_THAT(selection.getSelectionIDList(), ElementsAre(faces[4], faces[0], faces[2]));

    // Starts with five entries to show that the call replaces the content of the sequence instead
    // of adding to it.
    CAEData::EntityReferenceSequence entities(5);
    // Toggle removes faces[0] and faces[2], which are selected, and adds faces[1], which is not.
    // That leaves faces[4] and faces[1], in this order.
    EXPECT_OK(selection.updateSelListWithoutUpdate({faces[0], faces[2], faces[1]}, Toggle));
    EXPECT_OK(selection.getSeletedEntities(entities));
    ASSERT_THAT(entities, SizeIs(2));
    EXPECT_EQ(entities[1].privateId, faces[1]);

    selection.cleanSelection();
    EXPECT_THAT(selection.getSelectionIDList(), IsEmpty());
}

TEST_F(BoxFaces, ListenersCanTellThePluginsSelectionsFromTheUsers) {
    const unsigned user = manager.registerSelectionClient(u"user");
    std::vector<std::string> heard;
    manager.subscribe([&](const host::SelectionManager::Change& change) {
        heard.push_back(std::string(CustomSelection::isNativeSelectionChangeEvent(change.sourceId) ? "own" : "user") +
                        (change.triggersGesture ? "" : ", no gesture"));
    });
    CustomSelection selection;

    // A temporary object and the named one both act as the same client, so the plugin's name is
    // expected only once among the client names.
    CustomSelection().updateSelectionList(faces, Replace);
    const auto all = manager.getSelection();
    // Nobody hears of this change: four calls alter the selection, but only three entries are
    // expected.
    selection.updateSelListWithoutUpdate({faces[0]}, Remove);
    manager.clearSelection(user);
    // Listeners are told of this change, but it is marked as one that must not start a gesture.
    selection.updateSelListWithoutTriggerGesture(all, Add);

    EXPECT_THAT(heard, ElementsAre("own", "user", "own, no gesture"));
    EXPECT_THAT(manager.clientNames(), ElementsAre(u"user", u"kyt.lumo.plugin.geometry"));
}

TEST_F(BoxFaces, AreHighlightedUntilCleanedOrDisabled) {
    CustomHighlight highlight;

    EXPECT_OK(highlight.setHighlightSubEntities({faces[4], faces[0]}, Replace, preview));
    EXPECT_OK(highlight.setHighlightSubEntities({faces[2]}, Add, preview));
    // An empty list is refused even with Replace, and the highlights set before stay as they were.
    // Removing them takes cleanHighlights.
    EXPECT_THAT(highlight.setHighlightSubEntities({}, Replace, preview), IsGenericFailure());
    EXPECT_THAT(highlightedIndices(), ElementsAre(4, 0, 2));

    EXPECT_OK(highlight.cleanHighlights({preview}));
    EXPECT_THAT(highlightedIndices(), IsEmpty());

    EXPECT_OK(highlight.disableHighlight(true, preview));
    // Disabling works per highlight type and lasts beyond the call, so a later attempt to
    // highlight with that type fails.
    EXPECT_THAT(highlight.setHighlightSubEntities(faces, Add, preview), IsGenericFailure());
}

TEST_F(BoxFaces, NeedTheGeometrySession) {
    host.services().withdraw(ServiceName::geomPluginBusLogic);
    CustomSelection selection;

    // This call gives no result to check, so the test looks for an unchanged selection in the
    // manager instead.
    selection.updateSelectionList(faces, Replace);
    EXPECT_EQ(manager.getSelection()->getCount(), 0u);
    EXPECT_THAT(selection.updateSelListWithoutUpdate(faces, Add), IsGenericFailure());
    EXPECT_THAT(selection.updateSelListWithoutTriggerGesture(nullptr, Add), IsGenericFailure());
    EXPECT_THAT(CustomHighlight().setHighlightSubEntities(faces, Add, preview),
                HasCode(MessageId::RequiredObjectMissing));
    // Cleaning needs no session, so highlights can still be taken away when none can be set.
    EXPECT_OK(CustomHighlight().cleanHighlights({preview}));
}

using RecoveredFaces = CreationFixture;

TEST_F(RecoveredFaces, AreSelectedReadBackAndHighlighted) {
    ASSERT_OK(identify(shapes::boxShell(2)));
    ASSERT_OK(create({.solid = true}));
    const hrl::HRLLongList faces = store.below(body(), Kind::Face);
    ASSERT_THAT(faces, SizeIs(6));
    CustomSelection selection;

    selection.updateSelectionList({faces[5], faces[1], faces[3]}, Replace);
    // Feeds the selection read back from the host straight into the highlight, so the order 5, 1,
    // 3 has to survive both steps.
    EXPECT_OK(CustomHighlight().setHighlightSubEntities(selection.getSelectionIDList(), Replace, preview));

    EXPECT_THAT(selection.getSelectionIDList(), ElementsAre(faces[5], faces[1], faces[3]));
    const auto records = host.get<host::DisplayDataManager>().highlights(preview);
    ASSERT_THAT(records, SizeIs(1));
    // The private id carries the representation's id above its low bits; shifting those out must
    // give the body.
    EXPECT_EQ(records[0].entityRef.privateId >> ddm::representationIdShift, body());
    EXPECT_THAT(records[0].subIdxSeq, ElementsAre(5, 1, 3));
}

TEST(CleaningFlags, AreSetDuringTheCallAndResetWhenItThrows) {
    Application host;
    // 777 belongs to no client registered here, so the first value is true only while a selection
    // is being cleaned. Both functions are static and need no object.
    const auto flags = [] {
        return std::pair(CustomSelection::isNativeSelectionChangeEvent(777),
                         CustomHighlight::isSelectionChangedByCustomCleaningHighlight());
    };
    std::vector<std::pair<bool, bool>> during;
    // Each interceptor runs inside the host call, the one moment when the flags can be seen
    // raised. It then throws, so the flags have to be lowered while the stack unwinds.
    for (const char* call : {"clearSelection", "cleanHighlightTypes", "disableHighlightFor"})
        host.faults().intercept(call, [&]() -> std::optional<NVKResult_24_8> {
            during.push_back(flags());
            throw std::runtime_error("lost");
        });

    EXPECT_THROW(CustomSelection().cleanSelection(), std::runtime_error);
    EXPECT_THROW(CustomHighlight().cleanHighlights({preview}), std::runtime_error);
    EXPECT_THROW(CustomHighlight().disableHighlight(true, preview), std::runtime_error);

    EXPECT_THAT(during, ElementsAre(std::pair(true, false), std::pair(false, true), std::pair(false, true)));
    EXPECT_EQ(flags(), std::pair(false, false));
}

TEST(SecondHighlightStyle, IsRevertedToTheUsers) {
    Application host;
    auto& attributes = host.get<host::DisplayDataManager>().attributes(ddm::AttributesKind::Highlights);
    const auto style = [&] { return static_cast<int>(attributes.highlightStyle()); };
    attributes.setHighlightRenderingStyle(HighlightRenderingStyle{2});
    CustomHighlight highlight;

    // Nothing has been set yet, so there is no style to go back to and the user's 2 must stay.
    EXPECT_OK(highlight.revertSecondHighLightRenderingStyle());
    EXPECT_EQ(style(), 2);

    EXPECT_OK(highlight.setSecondHighLightRenderingStyle());
    // The second call finds 5 in force. If it remembered that as the user's style, the revert
    // below would give 5 instead of 2.
    EXPECT_OK(highlight.setSecondHighLightRenderingStyle());
    EXPECT_EQ(style(), 5);
    EXPECT_OK(highlight.revertSecondHighLightRenderingStyle());
    EXPECT_EQ(style(), 2);

    // The earlier revert used up the remembered style. Another one must not bring back 2 over the
    // user's newer choice of 3.
    attributes.setHighlightRenderingStyle(HighlightRenderingStyle{3});
    highlight.revertSecondHighLightRenderingStyle();
    EXPECT_EQ(style(), 3);

    host.faults().fail("get3DAttributesAdapter");
    EXPECT_THAT(CustomHighlight().setSecondHighLightRenderingStyle(), IsGenericFailure());
}

TEST(SelectionMessages, AreSwitchedByAnEvent) {
    Application host;
    const auto& display = host.get<host::DisplayDataManager>();
    CustomSelection selection;

    selection.enableDDMSelectionMessage(false);
    EXPECT_FALSE(display.sendsSelectionMessages());

    // A failing lookup of the event domain does not stop the switch.
    host.faults().fail("getEventDomainId");
    selection.enableDDMSelectionMessage(true);
    EXPECT_TRUE(display.sendsSelectionMessages());

    // When the domain cannot be registered, the event does not arrive and the display keeps its
    // last state.
    host.faults().fail("registerEventDomain");
    selection.enableDDMSelectionMessage(false);
    EXPECT_TRUE(display.sendsSelectionMessages());
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
