#pragma once

#include "platform/geometrylayer/facettopology.h"
#include "tests/support/facetbodytest.h"

#include <set>

namespace kyt::fuzz {

using namespace lumo::plugin::geometry;

/// What a mesh may expect of the main road.
struct Promise {
    /// It is made to be identified, so the identification succeeds.
    bool identifies = false;
    /// Two of its elements lie on the same corners, which the geometry layer may refuse as facets that coincide.
    bool holdsCopies = false;
};

inline bool holdsCopies(const host::MeshData& mesh) {
    std::set<std::vector<u64>> cornerSets;
    for (const CAEData::ElementStruct& element : mesh.elements) {
        const std::span<const u64> nodes = mesh.nodesOf(element).first(cornerCountOf(element.shape));
        std::vector<u64> corners(nodes.begin(), nodes.end());
        std::ranges::sort(corners);
        if (!cornerSets.insert(std::move(corners)).second)
            return true;
    }
    return false;
}

/// From any mesh to its bodies. Neither step may crash, hang or throw, and either may refuse a mesh; but what they
/// build of any mesh, however tangled, is sound, and so are the records that the geometry layer is given, but for
/// elements that are there twice.
class MainRoad : public FacetBodyTest {
public:
    using FacetBodyTest::addMesh;

    void travel(const MeshHandle& mesh, const Request& request, Promise promise) {
        const NVKResult_24_8 identified = identify(mesh, request);
        if (promise.identifies) {
            ASSERT_OK(identified);
        }
        if (identified.isFailure())
            return;
        ASSERT_TRUE(topologyIsSound());

        lumo::appfw::IURCommandSeq commands;
        GeomNURBSCreationResult made;
        const GeomCreateFacetBodyResult creation =
            helper.createFacetBody(true, false, false, false, true, commands, made);
        EXPECT_TRUE(creation.result.isFailure() || !made.facetBodyIds.empty());
        const bool isCoincidence = creation.result.getCode() == lumo::hrl::FacetError::overlappingFacets;
        EXPECT_FALSE(isRefusedRecords(creation.result) && !(promise.holdsCopies && isCoincidence)) << creation.result;
        EXPECT_TRUE(topologyIsSound());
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
