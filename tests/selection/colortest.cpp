/*
 * Checks two containers that group things by color. The map gives each id a single color and
 * returns id lists by color; the group holds entity lists and is walked color by color. Map tests
 * compare the entire result of getData, so an id left behind under its old color fails as surely
 * as a missing one. The group test needs a running Application, because the group depends on a
 * host service that the test withdraws and restores.
 */
#include "platform/kernel/servicenames.h"
#include "plugins/geomplugin/utilities/selection/colorgroup.h"
#include "plugins/geomplugin/utilities/selection/geomentityidcolormap.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Utility::GeomEntityIDColorMap;
using Utility::idToHRLColor;
using IdsByColor = std::map<int, hrl::HRLLongList>;

constexpr int red = 0xFF0000;
constexpr int green = 0x00FF80;
constexpr int grey = 0x808080;

TEST(ColorMap, KeepsTheLastColorOfEachId) {
    // 0x00FF80 splits into the bytes 0x00, 0xFF and 0x80, that is 0, 255 and 128. In -1 every bit
    // is set, so each channel becomes 255.
    EXPECT_EQ(idToHRLColor(green), (hrl::HRLColorStruct{0, 255, 128}));
    EXPECT_EQ(idToHRLColor(-1), (hrl::HRLColorStruct{255, 255, 255}));

    GeomEntityIDColorMap colors(grey);
    colors.addHighlightIdList({7, 3, 5}, red);
    EXPECT_EQ(colors.getData(), (IdsByColor{{red, {3, 5, 7}}}));

    // Moves 3 from red to green. The removal names red, so it takes 5 away, leaves 3 because its
    // color no longer matches, and ignores 99, which was never added.
    colors.addHighlightIdList({3}, idToHRLColor(green));
    colors.removeHighlightIdList({3, 5, 99}, idToHRLColor(red));
    // Outside background mode these calls report false and change nothing: neither id 1 nor a new
    // color shows up in the data.
    EXPECT_FALSE(colors.addBackgroundIdList({1}));
    EXPECT_FALSE(colors.setBackgroundColor(red));
    EXPECT_EQ(colors.getData(), (IdsByColor{{green, {3}}, {red, {7}}}));

    EXPECT_FALSE(colors.resetBackgroundIDList({1}));
    EXPECT_THAT(colors.getData(), IsEmpty());
}

TEST(ColorMap, InBackgroundModeRepaintsWhatLosesItsHighlight) {
    GeomEntityIDColorMap colors(true);
    colors.setBackgroundColor(grey);
    colors.addBackgroundIdList({9, 2, 9});
    colors.addHighlightIdList({2, 3, 4}, red);

    // Losing its highlight sends 3 to the background color although it was never in a background
    // list.
    colors.removeHighlightIdList({3}, idToHRLColor(red));
    EXPECT_EQ(colors.getData(), (IdsByColor{{grey, {3, 9}}, {red, {2, 4}}}));

    // A new background color repaints the whole background list. That takes in 2, which loses its
    // red, while 4 was never in that list and keeps it.
    EXPECT_TRUE(colors.setBackgroundColor(idToHRLColor(green)));
    EXPECT_EQ(colors.getData(), (IdsByColor{{green, {2, 3, 9}}, {red, {4}}}));
}

// Sorting the background for each call would take many minutes.
TEST(ColorMap, TakesManySmallBackgroundLists) {
    constexpr int count = 100'000;
    GeomEntityIDColorMap colors(true);
    // Counting down makes each new id the smallest so far, the worst order for a list kept sorted
    // on insertion.
    for (int id = count; id > 0; --id)
        colors.addBackgroundIdList({id});

    // No background color was set, so the ids are found under 0.
    EXPECT_THAT(colors.getData().at(0), SizeIs(count));
}

CAEData::EntityReference entity(unsigned id) {
    return {.privateId = id};
}

std::vector<std::pair<int, CAEData::EntityReferenceSequence>> walk(const ColorGroup& group) {
    std::vector<std::pair<int, CAEData::EntityReferenceSequence>> entries;
    int color = 0;
    CAEData::IEntityReferenceList list;
    for (auto colors = group.iterator(); colors.next(color, list);)
        entries.emplace_back(color, referencesOf(list));
    return entries;
}

TEST(ColorGroups, WalkColorsAscendingAndShareListsWithTheirCopies) {
    using testing::Pair;
    Application host;
    ColorGroup group;
    host.services().withdraw(ServiceName::entityReferenceList);
    group.addColor(8, entity(1));
    EXPECT_TRUE(group.empty());

    host.services().restore(ServiceName::entityReferenceList);
    group.addColor(5, entity(1));
    group.addColor(-1, entity(2));
    // The copy shares the list of color 5, so its second entity(1) shows up in the original too.
    // Color 3 is new to the copy alone, and clear empties only the copy.
    ColorGroup copy = group;
    copy.addColor(5, entity(1));
    copy.addColor(3, entity(3));
    copy.clear();

    EXPECT_THAT(walk(group), ElementsAre(Pair(-1, ElementsAre(entity(2))), Pair(5, ElementsAre(entity(1), entity(1)))));
    EXPECT_THAT(walk(copy), IsEmpty());
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
