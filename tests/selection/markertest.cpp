/*
 * Checks how marker kinds become marker indices of the display. Most kinds map to a built-in
 * shape, while the dimension arrow is read from a file and registered as a custom marker. The
 * manager must be given a display first; without one, or without the arrow's file, the index is 0.
 */
#include "host/display/displaydatamanager.h"
#include "host/kernel/configuration.h"
#include "plugins/geomplugin/utilities/environment/geompluginenv.h"
#include "plugins/geomplugin/utilities/selection/geommarkermanager.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

class Markers : public testing::Test {
protected:
    Markers() { markers.setDisplay3DDataManager(display); }

    Application host;
    const NVKSmartPointer<host::DisplayDataManager> display = host.share<host::DisplayDataManager>();
    GeomMarkerManager markers;
};

TEST_F(Markers, MapToTheBuiltInShapes) {
    // Pairs of kind and shape. Several kinds share one: 7, 8 and 9 use shape 5, while 12 and the
    // invalid -1 end up with shape 4.
    const std::pair<int, int> shapeOfKind[] = {{0, 0}, {1, 2}, {3, 3}, {4, 4},  {5, 5},  {6, 6},
                                               {7, 5}, {8, 5}, {9, 5}, {16, 8}, {12, 4}, {-1, 4}};
    for (const auto& [kind, shape] : shapeOfKind) {
        unsigned expected = 0;
        // The display is asked for the expected index, so the test does not depend on how it
        // numbers its markers.
        ASSERT_OK(display->getMarkerIndex(static_cast<ddm::MarkerShape>(shape), expected));
        EXPECT_EQ(markers.getDDMarkerIndex(static_cast<GeomMarkersEnum>(kind)), expected) << kind;
    }
}

TEST_F(Markers, ReadTheDimensionArrowFromItsFile) {
    const NVKSmartPointer attributes(&display->attributes(ddm::AttributesKind::Markers));

    EXPECT_OK(markers.setMarkerShape(GeomMarkersEnum::DimensionArrow, attributes));

    const auto* arrow = display->customMarker(attributes->markerIndex());
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->name, "DarEdov_DimensionalArrow");
    EXPECT_THAT(arrow->corners, SizeIs(18));
    // Asking again must give the index already in use, not that of a second copy of the arrow.
    EXPECT_EQ(markers.getDDMarkerIndex(GeomMarkersEnum::DimensionArrow), attributes->markerIndex());
}

TEST_F(Markers, HaveNoIndexWhenTheDisplayCannotHelp) {
    // Must come before the arrow is first requested, since a marker already loaded would no longer
    // need the folder.
    host.get<host::ConfigurationManager>().deliverable().set(Setting::displayRuntimeFolder, u"/nowhere");

    EXPECT_EQ(markers.getDDMarkerIndex(GeomMarkersEnum::DimensionArrow), 0u);
    EXPECT_EQ(GeomMarkerManager().getDDMarkerIndex(GeomMarkersEnum::Square), 0u);
    EXPECT_THAT(markers.setMarkerShape(GeomMarkersEnum::Square, nullptr), IsGenericFailure());
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
