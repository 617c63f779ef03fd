/*
 * Runs chains of edits picked by a seeded generator and checks the topology after each, so that a
 * failure can be repeated from the seed and the history in its message. The generator answers the
 * base class through below(), and m_snapshots begins each run with the state that the run starts
 * from. Two of the tests judge soundness and end a run by creating bodies. The third compares the
 * attributes that an edit loses with those that the check calls foretold.
 */
#include "host/objectmodel/loads.h"
#include "tests/facetbody/edit/arbitraryedits.h"

#include <numeric>
#include <random>
#include <ranges>

namespace kyt::lumo::plugin::geometry {
namespace {

class SeededEdits : public ArbitraryEdits {
protected:
    // The standard distributions differ between libraries, and the generator doesn't.
    std::size_t below(std::size_t count) override { return m_random() % count; }

    // Without a seed it starts from the default that the standard lays down, so draws before the
    // first seed() repeat as well. As below() takes a remainder, its count must not be zero.
    std::mt19937 m_random;
};

class RandomEdits : public SeededEdits, public testing::WithParamInterface<Shape> {};

TEST_P(RandomEdits, KeepTheTopologySound) {
    ASSERT_OK(identify(addMeshes(GetParam().make())));
    scatterAttributes();
    const GeomFacetBodyResolveData identified = snapshot();

    for (unsigned seed = 1; seed <= 5; ++seed) {
        m_random.seed(seed);
        // Each seed goes back to the identified state, and the snapshots of the seed before are
        // dropped, so a run doesn't depend on the runs ahead of it.
        m_snapshots = {identified};
        helper.resolveData(identified);
        std::string history;
        for (int count = 0; count < 60; ++count) {
            history += ", " + step();
            ASSERT_TRUE(topologyIsSound()) << "seed " << seed << history;
        }
        // Creating bodies marks the topology as edited, so it waits until the steps are over, and
        // the check after it shows that the topology came through.
        ASSERT_OK(createBodies()) << "seed " << seed << history;
        ASSERT_TRUE(topologyIsSound()) << "seed " << seed << history;
    }
}

using EditsOfVoxelSkins = SeededEdits;

/// Each skin is identified at an angle of its own and edited a few times, with the guarantee after every edit.
TEST_F(EditsOfVoxelSkins, KeepTheTopologySound) {
    std::vector<unsigned> seeds(100);
    std::iota(seeds.begin(), seeds.end(), 1U);
    // Those that found a fault in a larger run: a chain drawn where four sheets of a face cross, and on where two of
    // them and two of another face do.
    seeds.push_back(8047);
    for (const unsigned seed : seeds) {
        const MeshData skin = voxelSkin(seed);
        // Some seeds may leave no element at all, and then there is nothing to identify.
        if (skin.elements.empty())
            continue;
        helper.clear();
        // The remainder picks the angle: skin 1 gets 100, skin 2 gets 180, skin 3 gets 30, and
        // 8047, with remainder 1, gets 100.
        const double angle = std::array{30.0, 100.0, 180.0}[seed % 3];
        ASSERT_OK(identify(skin, {.angle = angle, .vertexAngle = angle})) << "skin " << seed;
        ASSERT_TRUE(topologyIsSound()) << "skin " << seed;
        scatterAttributes();

        m_random.seed(seed);
        // Taken after the attributes are scattered, so that a return to this state brings them
        // back too.
        m_snapshots = {snapshot()};
        std::string history;
        for (int count = 0; count < 15; ++count) {
            history += ", " + step();
            ASSERT_TRUE(topologyIsSound()) << "skin " << seed << history;
        }
        ASSERT_OK(createBodies()) << "skin " << seed << history;
    }
}

using Names = std::set<UnicodeString>;

Names namesOf(const MeshTopo& topo) {
    Names names;
    for (const GeometryMeshAssoAttrData& link : topo->getAttributes())
        names.insert(link.object->getName());
    return names;
}

// The forecast keeps its names by kind, but a loss counts as foretold whichever kind it stands
// under.
Names allOf(const AttributeNames& names) {
    Names all;
    for (const auto& ofKind : names)
        all.insert(ofKind.begin(), ofKind.end());
    return all;
}

/// Each object with the names of its attributes.
std::vector<std::pair<MeshTopo, Names>> namesOnTopology(GeomFacetBodyHelper& helper) {
    std::vector<std::pair<MeshTopo, Names>> named;
    for (const auto& topos : {asTopos(helper.getFaces()), asTopos(helper.getEdges()), asTopos(helper.getVertexes())})
        for (const MeshTopo& topo : topos)
            named.emplace_back(topo, namesOf(topo));
    return named;
}

TEST_P(RandomEdits, AreForetoldTheAttributesThatTheyLose) {
    const MeshHandle mesh = addMeshes(GetParam().make());
    ASSERT_OK(identify(mesh));
    // Each object has an attribute of its own, and some have one in common, which a merge keeps.
    const auto constraint = [&](const UnicodeString& name) -> GeometryMeshAssoAttrData {
        return {addConstraint(host::nodeRegion(*mesh.body, {}), name)};
    };
    const GeometryMeshAssoAttrData common = constraint(u"common");
    m_random.seed(1);
    for (const MeshTopo& topo : namesOnTopology(helper) | std::views::keys) {
        const GeometryMeshAssoAttrData own = constraint(UnicodeString::fromUTF8(std::to_string(topo->getId())));
        topo->setAttributes(below(2) == 0 ? GeometryMeshAssoAttrDatas{own} : GeometryMeshAssoAttrDatas{own, common});
    }

    // The object that holds an element, an element edge or a node afterwards.
    const auto heirOf = [&](const MeshTopo& topo) -> MeshTopo {
        // The first element of a face stands for the whole: after a merge it leads to the joined
        // face, which is thus the heir of both. A removed edge or vertex has no heir.
        if (const auto face = quietCast<MeshFace>(topo))
            return faceOf(face->getElementIds().front());
        if (const auto edge = quietCast<MeshEdge>(topo))
            return edgeBetween(edge->getNodeIds()[0], edge->getNodeIds()[1]);
        return helper.getVertexByNodeId(quietCast<MeshVertex>(topo)->getNodeId());
    };
    // Merges can use up the edges, and below(0) would divide by zero.
    for (int count = 0; count < 40 && !helper.getEdges().empty(); ++count) {
        const MeshEdge edge = helper.getEdges()[below(helper.getEdges().size())];
        const double angle = below(2) == 0 ? 30 : 100;
        const auto before = namesOnTopology(helper);
        AttributeNames foretold;
        if (below(2) == 0) {
            // The forecast has to come before the edit, while the edge and its faces still exist.
            // Both calls add to the same names, as removing an edge also joins its parents.
            helper.checkEdgeAttributte(edge, foretold, angle);
            helper.checkEdgeParentAttributte(edge, foretold);
            std::set<u64> removable;
            if (helper.removeEdge(edge, angle, removable).isFailure())
                continue;
            // The result isn't asked for, because an empty list is answered with a failure and the
            // edge has gone all the same.
            helper.removeVertexes(toSequence(removable));
        } else {
            const NVKIGeometryMeshFaces faces = edge->getParents();
            if (faces.empty())
                continue;
            // An edge inside a face has one parent, so front and back are the same face here,
            // which the merge refuses.
            helper.checkFaceAttributte(faces.front(), faces.back(), foretold, angle);
            MeshFace merged;
            if (helper.mergeFaces(faces.front(), faces.back(), angle, merged).isFailure())
                continue;
        }

        // The test runs one way only: a lost name must have been foretold, but a foretold name may
        // survive. If faces with {1, common} and {2, common} merge and common stays, the forecast
        // must hold 1 and 2.
        const Names warned = allOf(foretold);
        for (const auto& [topo, names] : before) {
            const MeshTopo heir = heirOf(topo);
            const Names kept = heir ? namesOf(heir) : Names();
            for (const UnicodeString& name : names)
                EXPECT_TRUE(kept.contains(name) || warned.contains(name)) << "object " << topo->getId();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomEdits, testing::ValuesIn(shapesToEdit),
                         [](const auto& shape) { return shape.param.name; });

} // namespace
} // namespace kyt::lumo::plugin::geometry
