#pragma once

#include "platform/geometrylayer/facettopology.h"
#include "tests/support/facetbodytest.h"

namespace kyt::fuzz {

using namespace lumo::plugin::geometry;

/// From any mesh to its bodies. Neither step may crash, hang or throw, and either may refuse a mesh; but what they
/// build of any mesh, however tangled, is sound, and so are the records that the geometry layer is given.
class MainRoad : public FacetBodyTest {
public:
    using FacetBodyTest::addMesh;

    /// `isValid`: the mesh is made to be identified, so the identification must succeed.
    void travel(const MeshHandle& mesh, const Request& request, bool isValid) {
        const NVKResult_24_8 identified = identify(mesh, request);
        if (isValid) {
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
        EXPECT_FALSE(isRefusedRecords(creation.result)) << creation.result;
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
