/*
 * Plays through what can follow an identification: an edit with undo and redo, then a highlight
 * that is recorded as script. Both functions work on the one shared helper and on services of the
 * application, and return remarks for the summary. The first opens an undo package and the second
 * closes it, so they belong in that order. A step that fails ends the tour with an exception.
 */
#include "examples/mesh2facets/tour.h"

#include "application/faceteditcommand.h"
#include "host/geometrylayer/geometrystore.h"
#include "host/history/scriptrecorder.h"
#include "host/history/undostack.h"
#include "platform/appfw/selectionmanager.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/history/geommacrorecord.h"
#include "plugins/geomplugin/utilities/selection/customhighlight.h"

#include <sstream>

namespace kyt::mesh2facets {
namespace {

using namespace lumo::plugin::geometry;

constexpr lumo::ddm::HighlightType previewHighlight = 2;

// Gives the recording steps of its base class one call: start, add the list of faces to the
// command text, then write it out.
class PickFacesCommand final : public GeomMacroRecord {
public:
    NVKResult_24_8 record(const lumo::hrl::HRLLongList& faces) {
        startRecordCommand(MacroObjectType::None);
        m_ustrCommandRecord += recordEntityList(convertHRLListToEntRefSequence(faces), u"faces", u"EntityCollection");
        return writeRecordToScript();
    }
};

void require(const NVKResult_24_8& result, const std::string& action) {
    if (result.isFailure())
        throw std::runtime_error("failed to " + action);
}

} // namespace

Remarks editUndoAndRedo(const Application& application) {
    GeomFacetBodyHelper& helper = GeomFacetBodyHelper::instance();
    // Asks the helper anew at each call, so the remarks show the count after the edit, the undo
    // and the redo.
    const auto vertexCount = [&helper] { return counted(helper.getVertexes().size(), "vertex", "vertices"); };
    FacetEditCommand::open(u"Identify");

    // Kept in a variable because the iterator found next points into it.
    const auto edges = helper.getEdges();
    const auto edge = std::ranges::find_if(edges, [](const MeshEdge& each) { return each->getNodeIds().size() > 2; });
    if (edge == edges.end())
        return {{"edited", "nothing, as no edge has room for a vertex"}};
    // With more than two nodes, index 1 lies between the ends of the edge.
    const u64 node = (*edge)->getNodeIds()[1];
    MeshVertex vertex;
    require(helper.addVertex(node, vertex), "add a vertex");
    // Recorded once the vertex exists and before the undo, which is to take back this step.
    FacetEditCommand::record(u"Add vertex");
    Remarks remarks{{"edited", "a new vertex at node " + std::to_string(node) + " makes " + vertexCount()}};

    require(application.get<host::UndoStack>().undo(), "undo");
    remarks.emplace_back("undone", vertexCount());
    require(application.get<host::UndoStack>().redo(), "redo");
    remarks.emplace_back("redone", vertexCount());
    return remarks;
}

Remarks highlightAndRecord(const Application& application) {
    GeomFacetedBodyURPackage::package(false);
    NVKSequence<int> bodies;
    GeomFacetBodyHelper::instance().getFacetBody(bodies);
    if (bodies.empty())
        return {};
    const auto all = application.get<host::GeometryStore>().below(bodies.front(), lumo::hrl::VTKEntityType::Face);
    // Takes three faces at most, or all of them if the body has fewer.
    const lumo::hrl::HRLLongList faces(all.begin(), all.begin() + std::min<std::size_t>(all.size(), 3));

    require(
        CustomHighlight().setHighlightSubEntities(faces, lumo::appfw::SelectionChangeMode::Replace, previewHighlight),
        "highlight");
    Remarks remarks{{"highlighted", counted(faces.size(), "face", "faces")}};

    host::ScriptRecorder& recorder = application.get<host::ScriptRecorder>();
    // Has to be on before the command below writes its record.
    recorder.setRecording(true);
    require(PickFacesCommand().record(faces), "record the script");
    std::istringstream script(recorder.script());
    // One remark exists when the loop starts, so only the first script line is labelled
    // "recorded". The others get an empty label and line up below it.
    for (std::string line; std::getline(script, line);)
        remarks.emplace_back(remarks.size() == 1 ? "recorded" : "", line);
    return remarks;
}

} // namespace kyt::mesh2facets
