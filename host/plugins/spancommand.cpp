/*
 * Builds one undoable command for either run of the span move and executes it. The first run
 * changes the edge ids of the spans; the second reads the ids it finds there to look up the beam
 * meshes that now lie on those edges. Both prepare their old and new states up front, and doing or
 * undoing only switches between them.
 */
#include "host/plugins/spancommand.h"

#include "host/appfw/actioncommand.h"
#include "host/objectmodel/association.h"
#include "platform/kernel/servicenames.h"

namespace kyt::host {
namespace {

using EdgeIds = NVKSequence<std::int32_t>;
using Associations = NVKSequence<NVKSmartPointer<Association>>;

// `edges` goes with `spans` index by index and must be as long, which the caller checks. A span
// listed twice ends on the last edges given, and undo still brings back the ids it had at first,
// as `before` is filled ahead of any change.
NVKSmartPointer<ActionCommand> moveToEdges(Model& model, const CAEData::EntityReferenceSequence& spans,
                                           const NVKSequence<EdgeIds>& edges) {
    using Moves = std::vector<std::pair<NVKSmartPointer<BeamSpan>, EdgeIds>>;
    Moves before;
    Moves after;
    for (std::size_t index = 0; index < spans.size(); ++index) {
        // A reference to anything but a beam span is passed over together with its edges.
        if (const auto span = implementationOf<BeamSpan>(model.findByReference(spans[index]))) {
            before.emplace_back(span, span->edgeIds);
            after.emplace_back(span, edges[index]);
        }
    }
    const auto making = [](const Moves& moves) {
        return [moves] {
            for (const auto& [span, edgeIds] : moves)
                span->edgeIds = edgeIds;
        };
    };
    return makeService<ActionCommand>(u"Move beam spans to edges", making(after), making(before));
}

/// Associates `span` with each mesh of beams on its edges that it is not on yet.
Associations associateWithBeamsOnEdges(Model& model, BeamSpan& span) {
    Associations made;
    for (const std::int32_t edgeId : span.edgeIds)
        if (const auto edge = model.findByEntityId<Geometry>(edgeId))
            for (const CAEData::IMesh& mesh : edge->getMeshes())
                if (const auto beams = implementationOf<FEMesh>(mesh);
                    beams && beams->relatedOfKind<Association>().empty())
                    made.push_back(associate(span, *beams));
    return made;
}

NVKSmartPointer<ActionCommand> followTheMesh(Model& model) {
    Associations outdated;
    Associations renewed;
    for (const auto& object : toSequence(model.objects())) {
        const auto span = implementationOf<BeamSpan>(object);
        if (!span || span->isDeleted() || span->edgeIds.empty())
            continue;
        for (const auto& association : span->relatedOfKind<Association>())
            if (const TAV::ITAVObject beams = association->getAssociatedMesh(); beams && beams->isDeleted())
                outdated.push_back(association);
        // The new associations are made here already, while the command is being built. Undoing it
        // marks them deleted and executing it again brings back the same objects.
        renewed.append(associateWithBeamsOnEdges(model, *span));
    }
    const auto replacing = [](const Associations& going, const Associations& coming) {
        return [going, coming] {
            for (const auto& association : going)
                association->setDeleted(true);
            for (const auto& association : coming)
                association->setDeleted(false);
        };
    };
    return makeService<ActionCommand>(u"Put beam spans on the new mesh", replacing(outdated, renewed),
                                      replacing(renewed, outdated));
}

} // namespace

void registerSpanCommand(CmdProcessor& processor, const NVKSmartPointer<Model>& model) {
    processor.registerCommand(PluginId::modeling, "MoveSpanToFacet", [model](CommandRun& run) {
        const auto spans = run.parameter<CAEData::EntityReferenceSequence>("seqRefSpans");
        const auto edges = run.parameter<NVKSequence<EdgeIds>>("seqGeomVTKIds");
        const bool meshUpdated = run.parameter<bool>("bMeshUpdated").value_or(false);
        // Only the first run needs spans and edges. The test also guards the dereferences below,
        // since `moveToEdges` is chosen just when both are there and equally long.
        if (!meshUpdated && (!spans || !edges || spans->size() != edges->size()))
            return genericFailure();

        const auto command = meshUpdated ? followTheMesh(*model) : moveToEdges(*model, *spans, *edges);
        run.undoCommand = command;
        run.changedModel = true;
        return command->execute();
    });
}

} // namespace kyt::host
