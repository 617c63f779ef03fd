/*
 * Runs creations on the topology that the helper has identified, so a test must identify a mesh
 * first. The commands and the result stay in the fixture, where the counts read from the store can
 * be set beside them.
 */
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
        return helper.createFacetBody(wanted.analytical, wanted.nurbs, false, false, wanted.solid, commands, made)
            .result;
    }

    // Call it only after a creation has put a facet body into `made`.
    int body() const { return made.facetBodyIds.front(); }

    /// With the cells as regions.
    Counts countsOf(int bodyId) const {
        const auto count = [&](Kind kind) { return store.below(bodyId, kind).size(); };
        return {count(Kind::Cell), count(Kind::Face), count(Kind::Edge), count(Kind::Vertex)};
    }

    host::GeometryStore& store = host.get<host::GeometryStore>();
    // Nothing here clears it, so its size before and after a creation tells whether commands were
    // added.
    appfw::IURCommandSeq commands;
    GeomNURBSCreationResult made;
};

} // namespace kyt::lumo::plugin::geometry
