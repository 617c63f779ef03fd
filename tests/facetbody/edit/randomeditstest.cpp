#include "tests/facetbody/edit/arbitraryedits.h"

#include <random>

namespace kyt::lumo::plugin::geometry {
namespace {

class RandomEdits : public ArbitraryEdits, public testing::WithParamInterface<Shape> {
protected:
    // The standard distributions differ between libraries, and the generator doesn't.
    std::size_t below(std::size_t count) override { return m_random() % count; }

    std::mt19937 m_random;
};

TEST_P(RandomEdits, KeepTheTopologySound) {
    ASSERT_OK(identify(addMeshes(GetParam().make())));
    scatterAttributes();
    const GeomFacetBodyResolveData identified = snapshot();

    for (unsigned seed = 1; seed <= 5; ++seed) {
        m_random.seed(seed);
        m_snapshots = {identified};
        helper.resolveData(identified);
        std::string history;
        for (int count = 0; count < 60; ++count) {
            history += ", " + step();
            ASSERT_TRUE(topologyIsSound()) << "seed " << seed << history;
        }
        ASSERT_OK(createBodies()) << "seed " << seed << history;
        ASSERT_TRUE(topologyIsSound()) << "seed " << seed << history;
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomEdits, testing::ValuesIn(shapesToEdit),
                         [](const auto& shape) { return shape.param.name; });

} // namespace
} // namespace kyt::lumo::plugin::geometry
