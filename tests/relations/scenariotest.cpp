/*
 * Checks how ZUQHelper turns a scenario into the things it shows and studies: bodies in the
 * display and browser, part instances, envelope geometry, and the scenario that defines another
 * one. The fixture builds a small assembly tree in a test host; the tests wrap it in
 * representations and scenarios, hand these to the helper and read back either the host's display
 * and browser or the returned sequence. The display tests share one helper instance whose flags
 * outlast a call, so the order of activating, releasing and deactivating matters there. The other
 * tests call static queries that depend on their arguments.
 */
#include "host/objectmodel/representations.h"
#include "host/objectmodel/scenarios.h"
#include "host/objectmodel/sensors.h"
#include "host/plugins/geometry/boxbody.h"
#include "host/plugins/geometry/displaymodel.h"
#include "host/plugins/modelbrowser.h"
#include "platform/kernel/exception.h"
#include "plugins/geomplugin/utilities/relations/zuqhelper.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry {
namespace {

using Instance = NVKSmartPointer<host::Instance>;
using TAV::ScenarioLink;

/// The assembly `outer` holds a frame with two bodies, the assembly `inner` with a wheel, and a lid.
class Scenarios : public testing::Test {
protected:
    // The model is passed twice, as the factory and as the first argument for the new object.
    // represent() differs in passing the instance's placed object there.
    template <class Kind, class... Arguments>
    NVKSmartPointer<Kind> make(Arguments&&... arguments) {
        return model.create<Kind>(model, std::forward<Arguments>(arguments)...);
    }

    template <class Kind, class... Arguments>
    NVKSmartPointer<Kind> represent(const Instance& instance, Arguments... arguments) {
        return model.create<Kind>(*implementationOf<host::Object>(instance->getPlacedObject()), instance, arguments...);
    }

    Instance addAssembly(const Instance& parent) {
        return model.place(*make<host::Assembly>(u"Assembly"), parent.get());
    }

    // An empty list gives a part without bodies, enough for tests that look at instances alone.
    Instance addPart(const Instance& parent, std::initializer_list<UnicodeString> bodies) {
        const auto part = make<host::Part>(u"Part");
        for (const UnicodeString& name : bodies)
            addBoxBody(host, {.part = part}).body->setName(name);
        return model.place(*part, parent.get());
    }

    std::vector<UnicodeString> displayed() const {
        std::vector<UnicodeString> names;
        for (const auto& shown : host.get<host::DisplayModel>().shownBodies())
            names.push_back(shown->body()->getName());
        return names;
    }

    // Members are initialised in this order, so the host must come first and a parent before its
    // children. Placing `inner` before `lid` is also what puts Wheel ahead of Lid in the expected
    // sequences.
    Application host;
    host::Model& model = host.get<host::Model>();
    const host::BrowserTree& browser = host.get<host::ModelBrowser>().model();
    const Instance outer = addAssembly(nullptr);
    const Instance frame = addPart(outer, {u"Left", u"Right"});
    const Instance inner = addAssembly(outer);
    const Instance lid = addPart(outer, {u"Lid"});
    const Instance wheel = addPart(inner, {u"Wheel"});
    ZUQHelper& helper = *ZUQHelper::instance();
};

TEST_F(Scenarios, ShowTheirBodiesWhileActive) {
    const auto scenario = make<host::LinearStaticsScenario>(outer, true);
    // The second pass activates the same scenario twice and deactivates it once. Activations are
    // therefore not counted: the body list holds no duplicates, and a single deactivation clears
    // everything.
    for (const int activations : {1, 2}) {
        for (int count = 0; count < activations; ++count)
            helper.activeScenario(scenario);
        EXPECT_TRUE(helper.ifDisplayGeometry());
        // The order is that of a depth-first walk: the frame's two bodies, then the wheel inside
        // `inner`, then the lid.
        EXPECT_THAT(displayed(), ElementsAre(u"Left", u"Right", u"Wheel", u"Lid"));
        EXPECT_EQ(browser.labels(), displayed());

        helper.inactiveScenario(scenario);
        EXPECT_FALSE(helper.ifDisplayGeometry());
        EXPECT_THAT(displayed(), IsEmpty());
        EXPECT_THAT(browser.nodes(), IsEmpty());
    }

    helper.activeScenario(scenario);
    // Unlike a deactivation, destroy() empties the display but leaves the four browser nodes in
    // place. Deactivating the scenario afterwards must still be harmless.
    helper.destroy();
    EXPECT_THAT(displayed(), IsEmpty());
    EXPECT_THAT(browser.nodes(), SizeIs(4));
    EXPECT_NO_THROW(helper.inactiveScenario(scenario));
}

// Goes through inputs that yield no bodies: no scenario, a transient one, statics with the
// multibody argument false, and a failing display model. The flags must be set regardless.
TEST_F(Scenarios, SetTheFlagsThoughNothingCanBeShown) {
    const auto transient = make<host::Scenario>(TAV::transientResponseScenarioTypeName);
    transient->study(represent<host::FEPartRep>(lid));
    helper.activeScenario(nullptr);
    helper.activeScenario(transient);
    helper.activeScenario(make<host::LinearStaticsScenario>(outer, false));

    helper.releasePointer();
    host.faults().fail("getDisplayModel");
    // The first test shows that this kind of scenario displays the bodies of `outer`, so here the
    // empty display is due to the injected failure.
    helper.activeScenario(make<host::LinearStaticsScenario>(outer, true));
    helper.enterPostMode(nullptr);

    EXPECT_THAT(displayed(), IsEmpty());
    EXPECT_TRUE(helper.ifDisplayGeometry() && helper.isInPostMode());
    helper.exitPostMode(nullptr);
    EXPECT_FALSE(helper.isInPostMode());
}

TEST_F(Scenarios, LeaveOutMassesAndAssembliesWithinThemselves) {
    // The flag decides: with false the frame stays in the result, with true the lid drops out.
    represent<host::ConcentratedPartRep>(frame, false);
    represent<host::ConcentratedPartRep>(lid, true);
    // Places the assembly of `outer` inside its own descendant `inner`. A walk that kept following
    // placed assemblies would not end, so the ring is skipped together with the part added to it.
    const Instance ring = model.place(*implementationOf<host::Object>(outer->getPlacedObject()), inner.get());
    addPart(ring, {});

    // Assemblies are descended into but not listed, which is why `wheel` appears and `inner` does
    // not.
    EXPECT_THAT(ZUQHelper::getAllChildrenInstances(outer), ElementsAre(frame, wheel));
}

TEST_F(Scenarios, OfClearanceFollowRepresentationsAndDressups) {
    const Instance simulated = addPart(nullptr, {});
    const auto mapping = make<host::ModelMapping>();
    // Maps the simulated part to the CAD instances it stands for. `inner` is an assembly, so it is
    // resolved to its part, and the mapping yields wheel and lid.
    model.create<host::DressupMapping>(*mapping, simulated, TAV::ITAVInstanceSequence{inner, lid});

    const auto top = represent<host::AssemblyRep>(outer);
    const auto shared = represent<host::AssemblyRep>(inner);
    const auto fePart = represent<host::FEPartRep>(simulated);
    shared->choose(make<host::PartRep>(TAV::computationalPartRepTypeName, frame));
    // Closes a cycle, since `top` chooses `shared` below. The expansion has to stop when it meets
    // a representation it is already inside.
    shared->choose(top);
    for (const auto& chosen : {TAV::ITAVSimulationPartRep(shared), TAV::ITAVSimulationPartRep(fePart)})
        top->choose(chosen);
    // A sketch representation contributes no instance; otherwise the lid would turn up once more
    // in the results for `top`.
    top->choose(make<host::PartRep>(u"Part::SketchRep", lid));
    // Chosen a second time on purpose: a repeated representation is expanded again, so duplicates
    // stay in the result.
    top->choose(shared);

    const auto instancesOf = [&](const TAV::ITAVSimulationPartRep& studied) {
        const auto scenario = make<host::ClearanceScenario>(mapping);
        scenario->study(studied);
        // The second studied representation has no effect. If it counted, the result for `fePart`
        // would end with the frame.
        scenario->study(shared);
        return ZUQHelper::getAllPartInstances(scenario);
    };
    // Traced by choice: `shared` gives frame, `fePart` gives simulated plus its mapped wheel and
    // lid, the sketch gives nothing, and the repeated `shared` gives frame again.
    EXPECT_THAT(instancesOf(top), ElementsAre(frame, simulated, wheel, lid, frame));
    EXPECT_THAT(instancesOf(fePart), ElementsAre(simulated, wheel, lid));
    EXPECT_THAT(ZUQHelper::getCADPartInstances(simulated, mapping), ElementsAre(wheel, lid));
    // Without a mapping the simulated part stands alone, so wheel and lid disappear from the
    // sequence above.
    EXPECT_THAT(ZUQHelper::getCADPartInstancesOfAssRep(top, nullptr), ElementsAre(frame, simulated, frame));
    EXPECT_THAT(ZUQHelper::getAllPartInstances(outer), IsEmpty());
}

TEST_F(Scenarios, OfClearanceAppendTheirEnvelopes) {
    const TAV::ITAVGeometrySequence envelope = lid->part()->getGeomBodies().front()->getGeometries();
    const auto sensor = make<host::MotionEnvelopeSensor>(TAV::ITAVGeomBodySequence(), envelope);
    const auto scenario = make<host::ClearanceScenario>(nullptr, TAV::ITAVObjectSequence{outer, sensor});

    // The null entry shows that results are appended to what the caller already holds. The
    // assembly among the scenario's objects adds nothing, and neither does the second call, whose
    // argument is no scenario, though both calls succeed.
    TAV::ITAVGeometrySequence geometry = {nullptr};
    EXPECT_OK(ZUQHelper::getAllEnvelopeGemetry(scenario, geometry));
    EXPECT_OK(ZUQHelper::getAllEnvelopeGemetry(outer, geometry));
    EXPECT_THAT(geometry, ElementsAre(nullptr, envelope.front()));
}

TEST_F(Scenarios, OfVerdixStudyOneFiniteElementPart) {
    const auto own = make<host::VerdixScenario>();
    const auto linked = make<host::VerdixScenario>();
    own->study(represent<host::FEPartRep>(frame));
    linked->link(ScenarioLink::InLinkedScenario, own);
    // The linked scenario studies nothing itself, so the frame is reached through the link.
    EXPECT_THAT(ZUQHelper::getAllPartInstances(linked), ElementsAre(frame));

    TAV::ITAVGeomBodySequence bodies;
    EXPECT_OK(ZUQHelper::getGeomBodies(own, bodies));
    EXPECT_EQ(bodies, frame->part()->getGeomBodies());
    // Here the link is not followed, and the sequence filled by the previous call comes back
    // empty: this query replaces its output, whereas the envelope query appends.
    EXPECT_OK(ZUQHelper::getGeomBodies(linked, bodies));
    EXPECT_THAT(bodies, IsEmpty());

    // A link to something that is no scenario raises an exception instead of giving an empty
    // result.
    linked->link(ScenarioLink::InLinkedScenario, outer);
    EXPECT_THROW(ZUQHelper::getAllPartInstances(linked), NVKSystemException_24);
}

TEST_F(Scenarios, LeadToTheirDefinition) {
    using Scenario = TAV::ITAVSimulationScenario;
    const auto linking = [](const NVKSmartPointer<host::Scenario>& scenario, ScenarioLink kind, const Scenario& to) {
        scenario->link(kind, to);
        return Scenario(scenario);
    };
    const auto clearance = [&] { return make<host::ClearanceScenario>(); };
    const auto statics = [&](bool multibody) { return make<host::LinearStaticsScenario>(nullptr, multibody); };
    const Scenario motion = make<host::Scenario>(TAV::transientResponseScenarioTypeName);
    const Scenario step = linking(clearance(), ScenarioLink::InLinkedScenario, motion);
    const Scenario rest = statics(true);
    const Scenario verdix = make<host::VerdixScenario>();

    // Each query takes its scenario by reference and overwrites it with the definition. An empty
    // optional means the query returns false and leaves the argument alone; `Scenario()` means it
    // returns true and sets the argument to null. A null link thus succeeds for InLinkedScenario
    // but not for BehindLinkedScenario.
    const struct {
        bool (*ask)(Scenario&);
        Scenario given;
        std::optional<Scenario> definition;
    } cases[] = {
        {ZUQHelper::getMotionScenario, motion, motion},
        {ZUQHelper::getMotionScenario, step, motion},
        {ZUQHelper::getMotionScenario, linking(clearance(), ScenarioLink::BehindLinkedScenario, step), motion},
        {ZUQHelper::getMotionScenario, linking(clearance(), ScenarioLink::InLinkedScenario, nullptr), Scenario()},
        {ZUQHelper::getMotionScenario, linking(clearance(), ScenarioLink::BehindLinkedScenario, nullptr), {}},
        {ZUQHelper::getMotionScenario, linking(clearance(), ScenarioLink::Undefined, motion), {}},
        {ZUQHelper::getMotionScenario, rest, {}},
        {ZUQHelper::getMBDStatic, rest, rest},
        {ZUQHelper::getMBDStatic, linking(statics(false), ScenarioLink::InLinkedScenario, rest), rest},
        {ZUQHelper::getMBDStatic, linking(statics(true), ScenarioLink::InLinkedScenario, nullptr), {}},
        {ZUQHelper::getMBDStatic, statics(false), {}},
        {ZUQHelper::getVerdixScenario, verdix, verdix},
        {ZUQHelper::getVerdixScenario, motion, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        // Works on a copy because the query writes to its argument, while `test.given` is still
        // needed for comparison.
        Scenario scenario = test.given;
        EXPECT_EQ(test.ask(scenario), test.definition.has_value());
        EXPECT_EQ(scenario, test.definition.value_or(test.given));
    }
}

} // namespace
} // namespace kyt::lumo::plugin::geometry
