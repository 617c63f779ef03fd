/*
 * Checks GeometryMaths against a view: projecting points, turning screen points into rays,
 * measuring drags and picking on faces. A test typically aims the camera or swaps the viewport,
 * projects a known model point to get a cursor position, and expects GeometryMaths to find its way
 * back. Rays and drags are static calls that depend on the host's current viewport, while picking
 * needs an instance that has been given both tools.
 */
#include "host/display/displaydatamanager.h"
#include "host/display/viewportadapter.h"
#include "host/geometrylayer/box.h"
#include "host/geometrylayer/modifytool.h"
#include "host/geometrylayer/querytool.h"
#include "plugins/geomplugin/utilities/transform/geometrymaths.h"
#include "tests/facetbody/create/creationfixture.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Point = NVKDouble3DPoint;
using FloatPoint = NVKFloat3DPoint;

/// A view that shows the same plane at every depth.
class FlatView final : public NVKImplements<ddm::NVKIDisplayViewportAdapterInterface> {
public:
    // Drops z, so the near and far points under one pixel coincide and a ray between them has no
    // length.
    NVKResult_24_8 screenToModel(const FloatPoint& from, FloatPoint& to) const override {
        to = {from.x, from.y, 0};
        return success();
    }
    NVKResult_24_8 modelToScreen(const FloatPoint& from, FloatPoint& to) const override {
        return screenToModel(from, to);
    }
};

// A host with one box and a GeometryMaths holding both tools. The tests rely on the box's last
// face being the top and the id just before it being the bottom.
class Screen : public testing::Test {
protected:
    Screen() {
        auto& store = host.get<host::GeometryStore>();
        cube = host::addBox(store, store.addPart("Cube"));
        top = store.below(cube, hrl::VTKEntityType::Face).back();
        bottom = top - 1;
        maths.setHRLIQueryTool(host.share<host::QueryTool>());
        maths.setHRLIModifyTool(host.share<host::ModifyTool>());
    }

    void lookAskew() {
        host.get<host::ViewportAdapter>().setCamera({.eye = {6, -8, 20}, .target = {0.5, 0.5, 0}, .up = {0, 0, 1}});
    }

    // A failed projection marks the test as failed but still yields a point, as the function has
    // to return a value.
    static NVKFloat2DPoint screenPointOf(const FloatPoint& point) {
        double x = 0;
        double y = 0;
        EXPECT_OK(GeometryMaths::transform3DTo2DCoord(point, x, y));
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    Application host;
    GeometryMaths maths;
    std::int32_t cube = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
};

TEST_F(Screen, RaysPassThroughThePointThatTheyAreOver) {
    lookAskew();
    const auto [x, y] = screenPointOf({1, 2, 3});
    // Eye to target is (-5.5, 8.5, -20), and 30.25 + 72.25 + 400 = 502.5 is its squared length.
    // The point looked at is off that axis, so the expectation fits a parallel projection, where
    // rays share the line of sight.
    const Point sight = Point{-5.5, 8.5, -20} / std::sqrt(502.5);

    Point start, direction, foot;
    ASSERT_OK(GeometryMaths::transform2DTo3DCoord(x, y, start, direction));
    EXPECT_LT(norm(direction - sight), 1e-6);
    EXPECT_LT(GeometryMaths::getPointToLineDistanceAndProjection({1, 2, 3}, start, direction, foot), 1e-5);

    FloatPoint origin, unit, extent;
    ASSERT_OK(GeometryMaths::screenToModelRay(x, y, origin, unit));
    EXPECT_EQ((Point{origin.x, origin.y, origin.z}), start);
    EXPECT_LT(norm(Point{unit.x, unit.y, unit.z} - sight), 1e-6);
    ASSERT_OK(GeometryMaths::screenToModelRayWithNoNormalize(x, y, origin, extent));
    // Without normalising, the direction is stretched to the largest float, so dividing by that
    // gives the unit vector again.
    EXPECT_LT(norm(extent / std::numeric_limits<float>::max() - unit), 1e-6);
}

TEST_F(Screen, RaysOfAViewWithoutDepthHaveTheZeroDirection) {
    host.get<host::DisplayDataManager>().setCurrentViewport(makeService<FlatView>());
    FloatPoint origin, unit = {1, 1, 1};
    Point start, direction = {1, 1, 1};

    EXPECT_OK(GeometryMaths::convertScreenToModelRay(0.5, 0.5, origin, unit));
    EXPECT_OK(GeometryMaths::alter2DTo3DCoord(0.5, 0.5, start, direction));
    EXPECT_EQ(unit, FloatPoint());
    EXPECT_EQ(direction, Point());
    EXPECT_THAT(maths.getPosAndNormVecVTK({0.5, 0.5}, {top}, start, direction), IsGenericFailure());
}

// The drag goes 300 pixels right and 400 up, since screen y grows downwards: (3, 4) in model
// units. Along (3, 4, 0) that is (9 + 16) / 5 = 5, along (4, -3, 0) it is (12 - 12) / 5 = 0. The
// direction (0, 0, 1) points at the viewer and has no image to measure along.
TEST_F(Screen, ADragCountsAlongTheDirectionsImage) {
    // Seen from above, a unit is 100 pixels and the model's y runs up the screen.
    const std::pair<FloatPoint, float> cases[] = {{{5, 0, 0}, 3}, {{-1, 0, 0}, -3}, {{0, 1, 0}, 4},
                                                  {{3, 4, 0}, 5}, {{4, -3, 0}, 0},  {{0, 0, 1}, 0}};
    for (const auto& [direction, expected] : cases) {
        float distance = -1;
        EXPECT_OK(GeometryMaths::get3DDisFrom2DDis({10, 500}, {310, 100}, direction, distance));
        EXPECT_NEAR(distance, expected, 1e-5);
    }
}

TEST_F(Screen, PicksThePointOnTheFirstFaceOfTheList) {
    lookAskew();
    const std::int32_t edge = host.get<host::GeometryStore>().below(cube, hrl::VTKEntityType::Edge).front();
    const NVKFloat2DPoint overTop = screenPointOf({0.75, 0.25, 1});
    Point position, normal = {1, 1, 1};

    ASSERT_OK(maths.getPosAndNormVecVTK(overTop, {9999, cube, edge, top, bottom}, position, normal));
    EXPECT_LT(norm(position - Point{0.75, 0.25, 1}), 1e-5);
    EXPECT_EQ(normal, Point());

    // With no face in the list the pick fails and clears the position found before.
    EXPECT_THAT(maths.getPosAndNormVecVTK(overTop, {cube, edge}, position, normal), IsGenericFailure());
    EXPECT_EQ(position, Point());
    // This point is in the top face's plane but outside the face, so meeting the plane isn't
    // enough.
    EXPECT_THAT(maths.getPosAndNormVecVTK(screenPointOf({2, 2, 1}), {top}, position, normal), IsGenericFailure());
    EXPECT_THAT(GeometryMaths().getPosAndNormVecVTK(overTop, {top}, position, normal), IsGenericFailure());
}

using CreatedCube = CreationFixture;

// The camera looks straight down, so a ray over (1.5, 0.25) pierces the faces at z = 0 and z = 2
// and runs parallel to the four sides. Asking for one face at a time keeps the top from hiding the
// bottom.
TEST_F(CreatedCube, IsPickedOnTheTwoFacesUnderTheCursor) {
    ASSERT_OK(identify(shapes::hexBlock(2, 2, 2)));
    ASSERT_OK(create());
    host.get<host::ViewportAdapter>().setCamera({.eye = {1, 1, 20}, .target = {1, 1, 0}, .up = {0, 1, 0}});
    GeometryMaths maths;
    maths.setHRLIQueryTool(host.share<host::QueryTool>());
    maths.setHRLIModifyTool(host.share<host::ModifyTool>());
    double x = 0;
    double y = 0;
    ASSERT_OK(GeometryMaths::transform3DTo2DCoord({1.5, 0.25, 2}, x, y));

    std::vector<double> heights;
    for (const std::int32_t face : store.below(body(), Kind::Face)) {
        Point position, normal = {1, 1, 1};
        if (maths.getPosAndNormVecVTK({static_cast<float>(x), static_cast<float>(y)}, {face}, position, normal)
                .isOk()) {
            EXPECT_LT(norm(position - Point{1.5, 0.25, position.z}), 1e-5);
            heights.push_back(position.z);
        }
        EXPECT_EQ(normal, Point());
    }
    EXPECT_THAT(heights, testing::UnorderedElementsAre(testing::DoubleNear(0, 1e-5), testing::DoubleNear(2, 1e-5)));
}

TEST_F(Screen, FailuresOfTheViewArePassedOnWithNothingWritten) {
    const auto expectRaysToFail = [&](int code) {
        FloatPoint origin = {7, 7, 7}, unit = origin;
        Point start = {7, 7, 7}, direction = start;
        float distance = 7;
        EXPECT_THAT(GeometryMaths::convertScreenToModelRay(1, 2, origin, unit), HasCode(code));
        EXPECT_THAT(GeometryMaths::convertScreenToModelRayWithNoNormalize(1, 2, origin, unit), HasCode(code));
        EXPECT_THAT(GeometryMaths::alter2DTo3DCoord(1, 2, start, direction), HasCode(code));
        EXPECT_THAT(GeometryMaths::convert2DDisTo3DDis({0, 0}, {5, 0}, {1, 0, 0}, distance), HasCode(code));
        EXPECT_THAT((std::array<double, 5>{origin.x, unit.x, start.x, direction.x, distance}), testing::Each(7));
        // Picking replaces the view's code with the generic failure. It comes after the check for
        // 7 because a failed pick can clear its outputs.
        EXPECT_THAT(maths.getPosAndNormVecVTK({450, 250}, {top}, start, direction), IsGenericFailure());
    };

    host.faults().fail("screenToModel", NVKResult_24_8(42));
    expectRaysToFail(42);

    host.faults().clear();
    host.get<host::DisplayDataManager>().setCurrentViewport(nullptr);
    expectRaysToFail(152001);
    double x = 7;
    EXPECT_THAT(GeometryMaths::alter3DTo2DCoord({}, x, x), HasCode(152001));
    EXPECT_EQ(x, 7);
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
