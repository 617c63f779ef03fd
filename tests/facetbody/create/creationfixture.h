#pragma once

#include "host/appfw/cmdprocessor.h"
#include "host/geometrylayer/geometrystore.h"
#include "host/plugins/geometry/pluginservices.h"
#include "tests/support/facetbodytest.h"

namespace kyt::lumo::plugin::geometry {

using Kind = hrl::VTKEntityType;

/// The arguments of a creation.
struct Wanted {
    bool analytical = false;
    bool nurbs = false;
    bool solid = false;
};

class CreationFixture : public FacetBodyTest {
protected:
    NVKResult_24_8 create(const Wanted& wanted = {}) {
        const NVKResult_24_8 result =
            helper.createFacetBody(wanted.analytical, wanted.nurbs, false, false, wanted.solid, commands, made).result;
        if (result.isOk())
            associate();
        return result;
    }

    /// Runs the command that lays the mesh on the new body, unless it lies there already.
    void associate() {
        TAV::ITAVMeshBody meshBody;
        helper.getSourceOrphanMeshBody(meshBody);
        if (helper.getAssociatedGeomBodyId(meshBody) == body())
            return;
        const appfw::ICmdCommand command = host.get<host::CmdProcessor>().createCommand(
            appfw::CmdIdentity{"KYT.FEMPlugin", "AssociateFacetBodyAndMeshCommand"});
        const NVKIService source = host.get<host::GeomCommands>().getAssociateFacetBodyAndMeshService();
        command->setParameters({{"associateFacetBodyAndMesh", NVKAny_24_8(source)}});
        bool cancelled = false;
        bool changed = false;
        EXPECT_OK(command->execute(commands.emplace_back(), cancelled, changed));
    }

    int body() const { return made.facetBodyIds.front(); }

    /// With the cells as regions.
    Counts countsOf(int bodyId) const {
        const auto count = [&](Kind kind) { return store.below(bodyId, kind).size(); };
        return {count(Kind::Cell), count(Kind::Face), count(Kind::Edge), count(Kind::Vertex)};
    }

    host::GeometryStore& store = host.get<host::GeometryStore>();
    appfw::IURCommandSeq commands;
    GeomNURBSCreationResult made;
};

} // namespace kyt::lumo::plugin::geometry
