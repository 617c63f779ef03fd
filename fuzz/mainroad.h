#pragma once

#include "platform/geometrylayer/facettopology.h"
#include "tests/support/facetbodytest.h"

#include <set>

namespace kyt::fuzz {

using namespace lumo::plugin::geometry;

/// What a mesh may expect of the main road.
enum class Promise {
    /// It is made to be identified: the identification succeeds.
    valid,
    /// No element has a corner twice, and no two elements have the same corners: the identification may refuse it.
    plain,
    /// Anything else: either step may refuse it, and what they build may be unsound.
    tangled,
};

/// `plain` or `tangled`.
inline Promise promiseOf(const host::MeshData& mesh) {
    std::set<std::vector<u64>> cornerSets;
    for (const CAEData::ElementStruct& element : mesh.elements) {
        const std::span<const u64> nodes = mesh.nodesOf(element).first(cornerCountOf(element.shape));
        std::vector<u64> corners(nodes.begin(), nodes.end());
        std::ranges::sort(corners);
        if (std::ranges::adjacent_find(corners) != corners.end() || !cornerSets.insert(std::move(corners)).second)
            return Promise::tangled;
    }
    return Promise::plain;
}

/// From any mesh to its bodies. Neither step may crash, hang or throw. What it builds of a mesh that is not tangled is
/// sound, and so are the records that the geometry layer is given.
class MainRoad : public FacetBodyTest {
public:
    using FacetBodyTest::addMesh;

    void travel(const MeshHandle& mesh, const Request& request, Promise promise) {
        const NVKResult_24_8 identified = identify(mesh, request);
        if (promise == Promise::valid) {
            ASSERT_OK(identified);
        }
        if (identified.isFailure())
            return;
        const bool isCovered = promise != Promise::tangled;
        if (isCovered) {
            ASSERT_TRUE(topologyIsSound());
        }

        lumo::appfw::IURCommandSeq commands;
        GeomNURBSCreationResult made;
        const GeomCreateFacetBodyResult creation =
            helper.createFacetBody(true, false, false, false, true, commands, made);
        EXPECT_TRUE(creation.result.isFailure() || !made.facetBodyIds.empty());
        if (isCovered) {
            EXPECT_FALSE(isRefusedRecords(creation.result)) << creation.result;
            EXPECT_TRUE(topologyIsSound());
        }
    }

private:
    /// The geometry layer checks the records of a topology before it makes a body of them, and answers these.
    static bool isRefusedRecords(const NVKResult_24_8& result) {
        namespace refusal = lumo::hrl::FacetError;
        const std::int32_t code = result.getCode();
        return code == refusal::invalidMesh || code == refusal::invalidTopology || code == refusal::overlappingFacets ||
               code == refusal::edgeOffItsFace;
    }
};

} // namespace kyt::fuzz
