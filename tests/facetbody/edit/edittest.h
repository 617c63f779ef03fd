#pragma once

#include "host/objectmodel/model.h"
#include "host/plugins/topology/modeldisplayservice.h"
#include "plugins/geomplugin/utilities/facetbody/snapshot/geomfacetbodyresolvedata.h"
#include "tests/support/facetbodytest.h"

namespace kyt::lumo::plugin::geometry {

using Nodes = NVKSequence<u64>;

class EditTest : public FacetBodyTest {
protected:
    static constexpr double editAngle = 30;

    /// Two squares, the nodes 1-2-3 below 4-5-6, as two faces.
    void identifyFold() {
        ASSERT_OK(identify(shapes::fold(20), {.angle = 10, .vertexAngle = 10}));
        ASSERT_EQ(topologyCounts(), (Counts{1, 2, 7, 6}));
    }

    /// Rows of five nodes: 1 to 5 is the lowest, 21 to 25 the highest, and 13 the middle.
    void identifyPlate() { ASSERT_OK(identify(shapes::quadPlate(4, 4))); }

    NVKIGeometryMeshEdges draw(const Nodes& chain, double angle = editAngle) {
        NVKIGeometryMeshEdges edges;
        helper.addEdge(chain, angle, edges);
        return edges;
    }

    /// A refusal ends the test, whose callers would go on to the null vertex.
    MeshVertex addVertex(u64 node) {
        MeshVertex vertex;
        // ASSERT_OK can't return from a function that answers a value, but it can from a lambda, and a fatal failure
        // ends the test wherever it happens.
        [&] { ASSERT_OK(helper.addVertex(node, vertex)); }();
        return vertex;
    }

    GeomFacetBodyResolveData snapshot() const {
        GeomFacetBodyResolveData data;
        helper.getResolveData(data);
        return data;
    }

    /// Bodies of the topology as it is, which the host's geometry layer checks.
    NVKResult_24_8 createBodies() {
        appfw::IURCommandSeq commands;
        GeomNURBSCreationResult made;
        helper.setAssociateMesh(false);
        helper.identifiedFacetedTopologyEdited();
        return helper.createFacetBody(false, false, false, false, false, commands, made).result;
    }

    /// The edits don't look into the object of an attribute, so any will do.
    GeometryMeshAssoAttrData newAttribute() { return {.object = host.get<host::Model>().addPart("attribute")}; }

    host::ModelDisplayService& display() { return host.get<host::ModelDisplayService>(); }
};

} // namespace kyt::lumo::plugin::geometry
