/*
 * Runs the way from a mesh to its facet bodies undisturbed, then again and again with one thing
 * broken: a service withdrawn, a host call that fails or throws, or a cancel by the user. SetUp()
 * records a run to learn which calls and how many progress steps there are to break.
 * expectToSurvive() lets the disturbed run fail, but one that reports success must have made sound
 * topology, and the repaired run after it must give what the first gave. travel() builds the mesh
 * before it disturbs anything, so the calls of that set-up are neither counted nor broken.
 */
#include "application/geomplugin.h"
#include "host/objectmodel/association.h"
#include "host/objectmodel/loads.h"
#include "host/plugins/operationprogress.h"
#include "platform/kernel/exception.h"
#include "tests/support/facetbodytest.h"

namespace kyt::lumo::plugin::geometry {
namespace {

enum class Kind { Solid, Shell, Bars };

/// What came of the way from a mesh to its bodies.
struct Outcome {
    bool succeeded = false;
    Counts counts;
    std::size_t bodies = 0;
    std::size_t carriedAttributes = 0;
};

/// Without these the run still succeeds, and its topology is sound but of another grain: attributes, or the corners
/// of bars, are passed over, and where elements can't be flooded into faces each one becomes a face of its own.
bool onlyRefines(std::string_view serviceOrCall) {
    static const std::set<std::string_view> names = {"NVK.TAV.TAVCore",     "getTAVObject",        "getRelatedObjects",
                                                     "getMeshData",         "globElements",        "kyt.lumo.WQN",
                                                     "getMeshSegmentation", "splitPolylineByAngle"};
    return names.contains(serviceOrCall);
}

/// Each test disturbs the main road in every way of one sort, and travels it undisturbed after each.
class Sweep : public FacetBodyTest, public testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        // Recording starts as the disturbance, hence after the mesh is made. Otherwise the counts
        // would take in calls that breakEachCall() never meets.
        m_expected = travel([this] { host.faults().record(); });
        ASSERT_TRUE(m_expected.succeeded);
        ASSERT_EQ(m_expected.carriedAttributes, m_attributes.size());
        for (const std::string& call : host.faults().recordedCalls())
            ++m_calls[call];
        m_progressSteps = progress().positions().size();
        host.faults().clear();
    }

    /// Answers whether the disturbed run succeeded.
    bool expectToSurvive(const std::string& name, const std::function<void()>& disturb,
                         const std::function<void()>& repair) {
        SCOPED_TRACE(name);
        const Outcome disturbed = travel(disturb);
        // Done whatever the outcome, and before the checks, so that these and the next run meet
        // the whole host again.
        repair();
        if (disturbed.succeeded) {
            EXPECT_TRUE(disturbed.counts == m_expected.counts || onlyRefines(name)) << disturbed.counts;
            EXPECT_EQ(disturbed.bodies, m_expected.bodies);
            EXPECT_TRUE(topologyIsSound());
        }

        // Holds after a failed run too: nothing half made may change what a fresh mesh gives.
        const Outcome next = travel([] {});
        EXPECT_TRUE(next.succeeded);
        EXPECT_EQ(next.counts, m_expected.counts);
        EXPECT_EQ(next.bodies, m_expected.bodies);
        EXPECT_EQ(next.carriedAttributes, m_expected.carriedAttributes);
        EXPECT_TRUE(topologyIsSound());
        return disturbed.succeeded;
    }

    /// Breaks each operation for good: from its first call on, from its second, and from its last.
    void breakEachCall(NVKResult_24_8 (*fault)()) {
        for (const auto& calls : m_calls) {
            // A name is in the map only if it was recorded at least once, so this can't go below
            // zero.
            const std::size_t last = calls.second - 1;
            // For five calls these are 0, 1 and 4; for a single call the set holds 0 alone, so no
            // case runs twice.
            for (const std::size_t spared : std::set<std::size_t>{0, std::min<std::size_t>(1, last), last}) {
                // An empty optional lets the call go through. With 1 spared, the first call
                // passes, and the second and those after it get the fault.
                const auto interceptor = [=, seen = std::size_t{0}]() mutable {
                    return seen++ < spared ? std::nullopt : std::optional(fault());
                };
                SCOPED_TRACE("after " + std::to_string(spared) + " calls");
                expectToSurvive(
                    calls.first, [&] { host.faults().intercept(calls.first, interceptor); },
                    [&] { host.faults().clear(); });
            }
        }
    }

    /// Makes the library look its services up again.
    void restartPlugin() {
        // Needed after a service is withdrawn and again after it is restored, since the plugin
        // would otherwise go on with what it looked up before.
        GeomPlugin::stop();
        GeomPlugin::start(host.services());
    }

    host::OperationProgress& progress() { return host.get<host::OperationProgress>(); }

    std::size_t m_progressSteps = 0;

private:
    // Each run gets a mesh and attributes of its own: 2 for a solid, 4 for a shell, 1 for bars.
    // The list is replaced, not added to, so that travel() counts those of its own run.
    MeshHandle addMeshWithAttributes() {
        const MeshHandle mesh = addMesh(GetParam() == Kind::Solid   ? shapes::hexBlock(2, 1, 1)
                                        : GetParam() == Kind::Shell ? shapes::fold(90, 2)
                                                                    : shapes::barL(2));
        m_attributes = {host::addConstraint(host::nodeRegion(*mesh.body, {2}), u"held")};
        if (GetParam() != Kind::Bars)
            m_attributes.push_back(host::addMaterial(*mesh.body, u"steel", NVKSequence<u64>{1}));
        if (GetParam() == Kind::Shell) {
            m_attributes.push_back(host::addThickness(*mesh.body, u"sheet", NVKSequence<u64>{1, 2}));
            m_attributes.push_back(
                host::addLoad(host::surfaceRegion(*mesh.body, {4}), u"pressure", TAV::LoadType::Pressure));
        }
        return mesh;
    }

    // A result that reports failure and an exception come out alike, as an outcome with succeeded
    // false, whose other members are not looked at.
    Outcome travel(const std::function<void()>& disturb) {
        const MeshHandle mesh = addMeshWithAttributes();
        disturb();
        appfw::IURCommandSeq commands;
        GeomNURBSCreationResult made;
        try {
            if (identify(mesh, {.properties = true, .loads = true, .material = true, .bySize = true}).isFailure() ||
                helper.createFacetBody(true, false, false, false, true, commands, made).result.isFailure())
                return {};
        } catch (const NVKException_24&) {
            return {};
        }
        const auto isCarried = [](const auto& attribute) { return !host::geometriesOf(*attribute).empty(); };
        return {true, topologyCounts(), made.facetBodyIds.size(),
                static_cast<std::size_t>(std::ranges::count_if(m_attributes, isCarried))};
    }

    std::vector<NVKSmartPointer<host::Object>> m_attributes;
    std::map<std::string, std::size_t> m_calls;
    Outcome m_expected;
};

TEST_P(Sweep, EachServiceIsMissing) {
    for (const std::string& service : host.services().serviceNames())
        expectToSurvive(
            service,
            [&] {
                host.services().withdraw(service);
                restartPlugin();
            },
            [&] {
                host.services().restore(service);
                restartPlugin();
            });
}

TEST_P(Sweep, EachCallFails) {
    breakEachCall([] { return genericFailure(); });
}

TEST_P(Sweep, EachCallThrows) {
    // The stated return type gives the lambda the signature that breakEachCall() takes, though it
    // never returns.
    breakEachCall([]() -> NVKResult_24_8 { throw NVKUserException_24(); });
}

TEST_P(Sweep, TheUserCancelsAtEachStep) {
    for (std::size_t step = 0; step < m_progressSteps; ++step) {
        // The count starts afresh for each step and equals it once, so the run is cancelled at a
        // single report: for step 2, at the third.
        const auto cancelAtStep = [this, step, seen = std::size_t{0}](double) mutable {
            if (seen++ == step)
                progress().cancel();
        };
        const bool succeeded = expectToSurvive(
            "step " + std::to_string(step), [&] { progress().observe(cancelAtStep); }, [&] { progress().observe({}); });
        // Even at the last step a cancel must keep the run from succeeding.
        EXPECT_FALSE(succeeded) << "step " << step;
    }
}

// With the empty prefix the names come out as Sweep.EachCallFails/Solid.
INSTANTIATE_TEST_SUITE_P(, Sweep, testing::Values(Kind::Solid, Kind::Shell, Kind::Bars), [](const auto& kind) {
    return kind.param == Kind::Solid ? "Solid" : kind.param == Kind::Shell ? "Shell" : "Bars";
});

} // namespace
} // namespace kyt::lumo::plugin::geometry
