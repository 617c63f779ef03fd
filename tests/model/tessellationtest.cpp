/*
 * Checks how the ids of parts, bodies, cells, faces, edges and vertexes are turned into references
 * to tessellations and to indices within them. The fixture builds a small model in the store, the
 * function under test groups the ids by the tessellation that holds them, and referenced reduces
 * the answer to pairs of a key and a count. The last test is separate and switches the tolerance
 * controls of the tool options page.
 */
#include "host/geometrylayer/geometrystore.h"
#include "platform/plugins/geomplugin.h"
#include "plugins/geomplugin/utilities/environment/pluginaccess.h"
#include "plugins/geomplugin/utilities/environment/tessellationreferences.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"
#include "tests/support/testing.h"

namespace kyt::lumo::plugin::geometry::Utility {
namespace {

using hrl::HRLLongList;
using enum hrl::VTKEntityType;

/// A part with a sheet of one face, and a solid of three cells in a row that have one face each. The first two cells
/// share one edge, the last two share two, and all three share a vertex.
class TessellationReferences : public testing::Test {
protected:
    /// The key of each tessellation that is referenced, and the number of its indices.
    using Counts = std::vector<std::pair<std::int32_t, std::size_t>>;

    // The member initialisers have run by now, so the bodies are finished with their faces, edges
    // and vertex already linked.
    TessellationReferences() {
        store.finishBody(part, solid);
        store.finishBody(part, sheet);
    }

    // The bodies are added without a parent and reach the part only through finishBody.
    std::int32_t add(hrl::VTKEntityType kind, std::initializer_list<std::int32_t> parents) {
        const std::int32_t id = store.add(kind);
        for (const std::int32_t parent : parents)
            store.link(parent, id);
        return id;
    }

    // A solid's cells have a tessellation each, named by the id of the cell, while the sheet has
    // one for the whole body, named by its negated id. A count of 0 stands for a reference without
    // indices, which means the whole tessellation.
    Counts referenced(const HRLLongList& ids, std::uint32_t kindFilter) {
        appfw::IEntRefList list;
        EXPECT_OK(getTessellationIEntRefs(ids, list, kindFilter));
        Counts counts;
        if (!list)
            return counts;
        for (const appfw::IEntRef& reference : list->getEntRefs()) {
            auto& [key, count] = counts.emplace_back();
            // The reference doesn't tell which key it belongs to, so it is compared with the
            // tessellation of each candidate. The key stays 0 if none of them matches.
            for (const std::int32_t candidate : {cellA, cellB, cellC, -sheet})
                if (activeGeomSession()->getTessellationEntity(candidate)->getEntityReference() ==
                    reference->getEntityReference())
                    key = candidate;
            for (const appfw::IndexData& data : reference->getIndexData()) {
                EXPECT_EQ(data.subIndices, HRLLongList(data.indices.size(), 0));
                count += data.indices.size();
            }
        }
        return counts;
    }

    Application host;
    host::GeometryStore& store = host.get<host::GeometryStore>();
    // The order of the members matters: add needs the store, and a parent must have its id before
    // a child is linked to it.
    const std::int32_t part = store.addPart(u"Part");
    const std::int32_t solid = add(FacetSolidBody, {});
    const std::int32_t cellA = add(Cell, {solid}), cellB = add(Cell, {solid}), cellC = add(Cell, {solid});
    const std::int32_t faceA = add(Face, {cellA}), faceB = add(Face, {cellB}), faceC = add(Face, {cellC});
    const std::int32_t edgeAB = add(Edge, {faceA, faceB});
    const std::int32_t edgeBC = add(Edge, {faceB, faceC}), otherEdgeBC = add(Edge, {faceB, faceC});
    const std::int32_t vertex = add(Vertex, {edgeAB, edgeBC});
    const std::int32_t sheet = add(FacetSheetBody, {});
    const std::int32_t sheetFace = add(Face, {sheet});
};

TEST_F(TessellationReferences, TouchAsFewTessellationsAsTheyCan) {
    using namespace TessellationFilter;
    // In the solid, cellB has three edges and the vertex, hence 4. An edge that two cells hold
    // equally goes to the first of them. In the last case faceC makes cellC necessary, so cellC
    // also takes edgeBC and the vertex, and only edgeAB is left for cellB.
    const struct {
        const char* name;
        HRLLongList ids;
        std::uint32_t kindFilter;
        Counts expected;
    } cases[] = {
        {"nothing known", {0, 9999}, faces, {}},
        {"a part", {part}, faces, {{-sheet, 1}, {cellA, 1}, {cellB, 1}, {cellC, 1}}},
        {"a solid", {solid}, edges | vertexes, {{cellA, 2}, {cellB, 4}, {cellC, 3}}},
        {"what a whole tessellation holds", {sheetFace, sheet, edgeBC, cellC}, 0, {{-sheet, 0}, {cellC, 0}}},
        {"whole ones first, the others unfiltered", {sheetFace, cellC}, 0, {{cellC, 0}, {-sheet, 1}}},
        {"a tie", {edgeAB}, 0, {{cellA, 1}}},
        {"the cell that shares the most", {edgeAB, edgeBC, otherEdgeBC}, 0, {{cellB, 3}}},
        {"a cell that is touched anyway", {edgeAB, edgeBC, vertex, faceC}, 0, {{cellB, 1}, {cellC, 3}}},
    };
    for (const auto& [name, ids, kindFilter, expected] : cases)
        EXPECT_EQ(referenced(ids, kindFilter), expected) << name;
}

TEST_F(TessellationReferences, ReportTheIdsThatATessellationLacks) {
    const std::int32_t lostEdge = add(Edge, {sheetFace});
    const std::int32_t lostFace = add(Face, {sheet});
    // Both ids are in the store when the request is made and gone when the first indices are
    // fetched, which is how a tessellation comes to lack them. Later calls find the edge removed
    // and change nothing. The empty result lets the intercepted call go on as usual.
    host.faults().intercept("getIndices", [&] {
        if (store.find(lostEdge)) {
            store.remove(lostEdge);
            store.remove(lostFace);
        }
        return std::optional<NVKResult_24_8>();
    });

    appfw::IEntRefList list;
    // The 1 is a leftover that must not survive the call.
    HRLLongList withoutIndices = {1};
    EXPECT_OK(getTessellationIEntRefsEx({lostEdge, sheetFace, lostFace}, list, 0, withoutIndices));
    EXPECT_THAT(withoutIndices, ElementsAre(lostFace, lostEdge));

    // A failure must empty both outputs rather than leave those of the call before.
    host.faults().fail("createEntityReferenceList");
    EXPECT_THAT(getTessellationIEntRefsEx({lostEdge}, list, 0, withoutIndices), IsGenericFailure());
    EXPECT_FALSE(list);
    EXPECT_THAT(withoutIndices, IsEmpty());
}

TEST(ToolOptions, SwitchTheTessellationControls) {
    Application host;
    const NVKIPropertyControl tolerances = NVKIGeomPluginPM(GeomServiceUtility::getGeomPluginPM())
                                               ->getPage("GeomPluginToolOptionPM")
                                               ->getContent()
                                               ->getChild("Tolerances");

    for (const bool enable : {false, true}) {
        enableToolOptionTesseControls(enable);
        for (const char* name : {"WaterTightCheckBox", "EdgeDiscreteComboBox", "FaceDiscreteComboBox"})
            EXPECT_EQ(tolerances->getChild(name)->isEnabled(), enable) << name;
        // Only the three controls are switched, not the group around them.
        EXPECT_TRUE(tolerances->isEnabled());
    }
}

} // namespace
} // namespace kyt::lumo::plugin::geometry::Utility
