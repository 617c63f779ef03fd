#pragma once

#include "tests/support/facetbodytest.h"

namespace kyt::fuzz {

using namespace lumo::plugin::geometry;

/// From any mesh to its bodies. Either step may refuse the mesh, but neither may crash, hang or throw.
class MainRoad : public FacetBodyTest {
public:
    using FacetBodyTest::addMesh;

    void travel(const MeshHandle& mesh, const Request& request, bool isValid) {
        const NVKResult_24_8 identified = identify(mesh, request);
        if (isValid) {
            ASSERT_OK(identified);
            ASSERT_TRUE(topologyIsSound());
        }
        if (identified.isFailure())
            return;

        lumo::appfw::IURCommandSeq commands;
        GeomNURBSCreationResult made;
        const GeomCreateFacetBodyResult creation =
            helper.createFacetBody(true, false, false, false, true, commands, made);
        EXPECT_TRUE(creation.result.isFailure() || !made.facetBodyIds.empty());
        if (isValid) {
            EXPECT_TRUE(topologyIsSound());
        }
    }
};

} // namespace kyt::fuzz
