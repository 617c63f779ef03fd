#include "application/faceteditcommand.h"
#include "host/history/undostack.h"
#include "plugins/geomplugin/utilities/environment/messageid.h"
#include "tests/facetbody/edit/arbitraryedits.h"
#include "tests/support/randommeshes.h"

#include <set>

namespace kyt::lumo::plugin::geometry {
namespace {

using Package = GeomFacetedBodyURPackage;

struct Generator {
    const char* name;
    RandomModel (RandomMeshes::*make)();
};

/// How many seeds each generator tries, from 1 on. `KYT_ROUND_TRIPS` asks for more, for a long run by hand, which
/// prints what each kind came to. The framework shows what a test printed only when the test fails or when the filter
/// names the one test, as in
/// `KYT_ROUND_TRIPS=10000 create_tests --gtest_filter=RoundTrip.KeepsTheTopologySoundAndGivesItBack/VoxelSkins`.
unsigned seedCount() {
    const char* asked = std::getenv("KYT_ROUND_TRIPS");
    return asked == nullptr ? 0 : unsigned(std::strtoul(asked, nullptr, 10));
}
constexpr unsigned seedsInCI = 40;

/// What the seeds of one generator came to.
struct Tally {
    unsigned meshes = 0;
    unsigned editSequences = 0;
    unsigned bodies = 0;
    unsigned refusedForCopies = 0;
    std::vector<unsigned> failed;

    friend std::ostream& operator<<(std::ostream& stream, const Tally& tally) {
        stream << tally.meshes << " meshes, " << tally.editSequences << " edit sequences, " << tally.bodies
               << " bodies, " << tally.refusedForCopies << " refused for copied elements, " << tally.failed.size()
               << " failed";
        for (std::size_t seed = 0; seed < std::min<std::size_t>(tally.failed.size(), 30); ++seed)
            stream << (seed == 0 ? ": seeds " : " ") << tally.failed[seed];
        return stream;
    }
};

const Generator generators[] = {
    {"VoxelSkins", &RandomMeshes::voxelSkin},
    {"TouchingSolids", &RandomMeshes::touchingSolids},
    {"HoledClosedSurfaces", &RandomMeshes::holedClosedSurface},
    {"MixedPlates", &RandomMeshes::mixedPlate},
    {"DuplicatedElements", &RandomMeshes::duplicated},
    {"ShellsOnShells", &RandomMeshes::shellOnShell},
    {"BarsOnShells", &RandomMeshes::barsOnShell},
    {"ShellsOnSolids", &RandomMeshes::shellOnSolid},
};

/// The geometry layer's answer to facets that don't form a valid face.
constexpr std::int32_t facetsCoincide = 29008;

/// Whether two shell elements of the meshes have the same corners, which no body may have.
bool holdsCopies(const std::vector<MeshData>& meshes) {
    std::set<std::vector<u64>> seen;
    for (const MeshData& mesh : meshes) {
        for (const auto& element : mesh.elements) {
            if (CAEData::dimensionOf(element.shape) != 2)
                continue;
            const auto nodes = mesh.nodesOf(element);
            std::vector<u64> corners(nodes.begin(),
                                     nodes.begin() + std::ptrdiff_t(CAEData::cornerCountOf(element.shape)));
            std::ranges::sort(corners);
            if (!seen.insert(corners).second)
                return true;
        }
    }
    return false;
}

/// Identifies a random model, edits it, makes a body, identifies it again from that body, edits it again, makes a
/// second body, and undoes and redoes the edits, with the guarantee after every step.
class RoundTrip : public ArbitraryEdits, public testing::WithParamInterface<Generator> {
protected:
    ~RoundTrip() override { Package::package(false); }

    std::size_t below(std::size_t count) override { return m_random() % count; }

    NVKResult_24_8 create() {
        appfw::IURCommandSeq commands;
        GeomNURBSCreationResult made;
        return helper.createFacetBody(false, false, false, false, false, commands, made).result;
    }

    /// A few edits, each as a command of the open package. Answers how many were recorded.
    int edit(unsigned seed, std::string& history) {
        m_random.seed(seed);
        m_snapshots = {snapshot()};
        ++m_tally.editSequences;
        const int count = 2 + int(below(4));
        for (int step = 0; step < count; ++step) {
            history += ", " + this->step();
            // As the command of an edit does.
            helper.identifiedFacetedTopologyEdited();
            FacetEditCommand::record(u"edit");
            if (!check(history))
                return -1;
        }
        return count;
    }

    bool check(const std::string& where) {
        const testing::AssertionResult sound = topologyIsSound();
        EXPECT_TRUE(sound) << where;
        return bool(sound);
    }

    /// Undoes the last `commands` of the package, which lead from `start`, and redoes them, which leads back to the
    /// topology as it is now, or with `sameCounts`, to one with its counts.
    void undoAndRedo(int commands, const GeomFacetBodyResolveData& start, std::string& history,
                     bool sameCounts = false) {
        const GeomFacetBodyResolveData end = snapshot();
        const Counts counts = topologyCounts();
        for (int command = 0; command < commands; ++command) {
            history += ", undo";
            const NVKResult_24_8 undone = stack.undo();
            EXPECT_OK(undone) << history;
            if (undone.isFailure() || !check(history))
                return;
        }
        EXPECT_TRUE(snapshot() == start) << history;
        for (int command = 0; command < commands; ++command) {
            history += ", redo";
            const NVKResult_24_8 redone = stack.redo();
            EXPECT_OK(redone) << history;
            if (redone.isFailure() || !check(history))
                return;
        }
        if (sameCounts)
            EXPECT_EQ(topologyCounts(), counts) << history;
        else
            EXPECT_TRUE(snapshot() == end) << history;
    }

    void roundTrip(unsigned seed) {
        RandomMeshes random(seed);
        const Request request = random.request();
        RandomModel model = (random.*GetParam().make)();
        const bool mayRefuse = holdsCopies(model.parts);
        const MeshHandle mesh = addModel(host, std::move(model));
        if (mesh.mesh->getElementIds().empty())
            return;
        ++m_tally.meshes;
        std::string history = "seed " + std::to_string(seed) + ", " +
                              std::to_string(mesh.mesh->getElementIds().size()) + " elements: identify";
        const NVKResult_24_8 identified = identify(mesh, request);
        EXPECT_OK(identified) << history;
        if (identified.isFailure() || !check(history))
            return;
        const bool isShell = mesh.mesh->getDimension() != 3;

        FacetEditCommand::open(u"identify");
        const GeomFacetBodyResolveData start = snapshot();
        const int edits = edit(seed, history);
        if (edits < 0)
            return;
        history += ", create";
        Counts counts = topologyCounts();
        const NVKResult_24_8 first = create();
        // A body has no room for two facets in one place; the edits can still be undone. The refused creation has
        // sorted the topology and walked its loops for the geometry layer, which a redo may not bring back.
        // Where the copies lie on no edge, the geometry layer's own reason stands.
        if (mayRefuse && (first.getCode() == std::int32_t(MessageId::MeshHasDuplicatedElements) ||
                          first.getCode() == facetsCoincide)) {
            ++m_tally.refusedForCopies;
            undoAndRedo(edits, start, history, true);
            return;
        }
        EXPECT_OK(first) << history;
        if (first.isFailure() || !check(history))
            return;
        ++m_tally.bodies;
        FacetEditCommand::record(u"create");
        Package::package(false);

        history += ", identify from the body";
        const NVKResult_24_8 again = identify(mesh, request);
        EXPECT_OK(again) << history;
        if (again.isFailure() || !check(history))
            return;
        // The regions of a shell become one, for its body is one sheet.
        if (isShell)
            counts.regions = topologyCounts().regions;
        EXPECT_EQ(topologyCounts(), counts) << history;

        FacetEditCommand::open(u"identify");
        const GeomFacetBodyResolveData fromBody = snapshot();
        const int editsAgain = edit(seed, history);
        if (editsAgain < 0)
            return;
        history += ", create";
        const NVKResult_24_8 second = create();
        EXPECT_OK(second) << history;
        if (second.isFailure() || !check(history))
            return;
        ++m_tally.bodies;
        FacetEditCommand::record(u"create");

        undoAndRedo(editsAgain + 1, fromBody, history);
        Package::package(false);
    }

    host::UndoStack& stack = host.get<host::UndoStack>();
    std::mt19937 m_random;
    Tally m_tally;
};

TEST_P(RoundTrip, KeepsTheTopologySoundAndGivesItBack) {
    const unsigned asked = seedCount();
    const auto failures = [] {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    for (unsigned seed = 1; seed <= (asked > 0 ? asked : seedsInCI); ++seed) {
        const int before = failures();
        roundTrip(seed);
        if (failures() != before)
            m_tally.failed.push_back(seed);
        helper.clear();
    }
    if (asked > 0)
        std::cout << GetParam().name << ": " << m_tally << "\n";
}

INSTANTIATE_TEST_SUITE_P(, RoundTrip, testing::ValuesIn(generators),
                         [](const auto& generator) { return generator.param.name; });

} // namespace
} // namespace kyt::lumo::plugin::geometry
