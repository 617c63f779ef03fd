// The input chooses a shape, and a series of edits, undos and redos.

#include "fuzz/target.h"
#include "tests/facetbody/edit/arbitraryedits.h"

namespace kyt::fuzz {
namespace {

using namespace lumo::plugin::geometry;

// Draws the choices of the edits from the input through below(), so the same input leads to the
// same choices.
class ChosenEdits : public ArbitraryEdits {
public:
    void run(std::string_view input) {
        // Has to come before the first below(), which reads from m_choices.
        m_choices = Choices(input);
        const Shape& shape = shapesToEdit[below(std::size(shapesToEdit))];
        ASSERT_OK(identify(addMeshes(shape.make())));
        // Replaces the whole list, so no snapshot from before this mesh remains.
        m_snapshots = {snapshot()};

        std::string history = shape.name;
        while (!m_choices.empty()) {
            // The history grows before the check, so a failure names the step that caused it.
            history += ", " + step();
            ASSERT_TRUE(topologyIsSound()) << history;
        }
        ASSERT_OK(createBodies()) << history;
    }

private:
    std::size_t below(std::size_t count) override { return m_choices.below(count); }

    Choices m_choices;
};

} // namespace

void tryInput(std::string_view input) {
    lasting<ChosenEdits>().run(input);
}

} // namespace kyt::fuzz
