/*
 * Hands the links on the topology over to the new bodies once these exist. reassociateAttribution
 * gathers the links by object, lets each carrier set them, tells the tie containers which ties are
 * concerned, and ends with updateAssociation, which replaces old mesh associations by ones for the
 * elements left over. updateBeamSpan and updateFEMAssociation run commands of other plug-ins
 * instead and pass the undo command to the caller, as these commands have no undo entry of their
 * own.
 */
#include "platform/appfw/commands.h"
#include "platform/appfw/entity.h"
#include "platform/kernel/exception.h"
#include "platform/plugins/geomplugin.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/facetbody/attributes/attributesource.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

// After creation: from the links on the topology to attributes on the new bodies.
namespace kyt::lumo::plugin::geometry {
namespace {

std::optional<CAEData::EntityReference> referenceOf(const TAV::ITAVObject& object) {
    const auto entity = quietCast<appfw::IEntity>(object);
    return entity ? std::optional(entity->getEntityReference()) : std::nullopt;
}

void invokeMethod(const TAV::ITAVObject& object, const std::string& name, const NVKAny_24_8& argument = {}) {
    appfw::IURCommand unused;
    if (const auto entity = quietCast<appfw::IEntity>(object))
        entity->invokeMethod(name, argument, unused);
}

/// Each distinct link with the topology objects that carry it, and each tie container with the ties among them.
struct CarriedLinks {
    struct Carried {
        GeometryMeshAssoAttrData link;
        NVKIGeometryMeshTopos carriers;
    };

    template <class Topo>
    void collect(const TopoList<Topo>& topos) {
        for (const Topo& topo : topos)
            for (const GeometryMeshAssoAttrData& link : topo->getAttributes())
                add(link, topo);
    }

    void add(const GeometryMeshAssoAttrData& link, const MeshTopo& carrier) {
        const auto reference = referenceOf(link.object);
        if (!reference)
            return;
        // Kind and value belong to the key so that the parts of a tie stay apart. For a tie they
        // are its index and a side id, or -1 for its own node: container 12 with tie 3 gives (12,
        // 3, -1) and (12, 3, 4), each with its own carriers.
        Carried& carried = links[{reference->privateId, link.kind, link.value}];
        carried.link = link;
        carried.carriers.push_back(carrier);
        if (quietCast<TAV::ITAVDiscreteTieContainer>(link.object))
            ties[link.object].insert(link.kind);
    }

    // Sorted by id, so the links are reassociated in the same order however the topology lists are
    // ordered.
    absl::btree_map<std::tuple<std::uint32_t, std::uint32_t, std::int32_t>, Carried> links;
    absl::btree_map<TAV::ITAVObject, std::set<std::uint32_t>, TAVCompare> ties;
};

struct CommandOutcome {
    appfw::IURCommand undoCommand;
    bool cancelled = false;
    bool changedModel = false;
};

/// Runs a command of another plug-in as part of the present one, which takes over its undoing.
CommandOutcome runSubordinate(appfw::CmdRequest request, bool refreshDisplay) {
    CommandOutcome outcome;
    const auto processor = quietCast<appfw::ICmdProcessor>(GeomServiceUtility::getCmdProcessor());
    if (!processor)
        return outcome;
    processor->findCommand(request.identity, request.options);
    // Set after findCommand, which is handed the same options, so that createCommand sees these
    // values. The display flag can be switched on here but not off.
    request.options.runsAtOnce = false;
    request.options.hasOwnUndoEntry = false;
    request.options.refreshesDisplay = request.options.refreshesDisplay || refreshDisplay;
    if (const appfw::ICmdCommand command = processor->createCommand(request))
        command->execute(outcome.undoCommand, outcome.cancelled, outcome.changedModel);
    return outcome;
}

} // namespace

void GeomFacetBodyHelper::reassociateAttribution() {
    CarriedLinks carried;
    carried.collect(m_regions);
    carried.collect(m_faces);
    carried.collect(m_edges);
    carried.collect(m_vertexes);

    // A user exception anywhere in here skips the rest, updateAssociation included, and is logged
    // but not passed on. Any other exception leaves the method.
    try {
        for (const auto& [order, entry] : carried.links)
            for (const MeshTopo& carrier : entry.carriers)
                carrier->reassociateAttribute(entry.link);
        for (const auto& [container, indices] : carried.ties) {
            invokeMethod(container, "ChangedNodeTieIndices", NVKAny_24_8(toSequence(indices)));
            addToGenerateObjectsAfterMeshUpdate(container);
        }
        updateAssociation();
    } catch (const NVKUserException_24& exception) {
        GeomPluginErrorHandler::GetErrorHanlder().writeNVKLog(exception.what(), Severity::Information);
    }
}

void GeomFacetBodyHelper::updateAssociation() {
    for (const auto& [object, rest] : m_associationToRestElements) {
        const auto association = quietCast<TAV::ITAVAssociation>(object);
        if (!association)
            continue;
        // The old association goes in either case. With no elements left it is erased; otherwise
        // an heir of the same name in the same part takes them: if 40 of 100 elements are left
        // over, it gets just those 40.
        addToRemoveObjects(association);
        if (rest.elementIds.empty()) {
            invokeMethod(association, "eraseEntity");
        } else if (const TAV::ITAVPart part = association->getPart()) {
            if (const TAV::ITAVAssociation heir = part->createAssociation(association->getName())) {
                heir->setupAssociation(rest.meshBody, rest.elementIds, rest.value, rest.object, false);
                invokeMethod(heir, "wrap");
            }
        }
    }
    for (const auto& [object, geometries] : m_associationToGeometries)
        if (const auto association = quietCast<TAV::ITAVAssociation>(object); association && !geometries.empty())
            association->setGeometries(geometries);
}

appfw::IURCommand GeomFacetBodyHelper::updateBeamSpan(const TAV::ITAVMeshBody& meshBody, bool meshUpdated) const {
    if (m_spanToEdges.empty())
        return nullptr;
    const appfw::CmdIdentity command{PluginId::modeling, "MoveSpanToFacet"};
    if (meshUpdated)
        return runSubordinate({command, {{"bMeshUpdated", NVKAny_24_8(true)}}}, true).undoCommand;

    CAEData::EntityReferenceSequence spans;
    NVKSequence<NVKSequence<int>> edgeIds;
    const auto send = [&](const TAV::ITAVObject& span, const NVKSequence<int>& edges) {
        // Both lists grow together or not at all, since an entry in one belongs to the entry at
        // the same position in the other. A section that isn't a beam span has no reference here
        // and is dropped.
        if (const auto reference = referenceOf(quietCast<TAV::ITAVBeamSpan>(span))) {
            spans.push_back(*reference);
            edgeIds.push_back(edges);
        }
    };
    for (const auto& [span, edges] : m_spanToEdges)
        send(span, edges);
    // Spans that lie on no edge are sent with an empty list. With span A on edges 3 and 4 and span
    // B on none, the command gets A, B and {3, 4}, {}.
    if (const TAV::ITAVPropertyHolder holder = meshBody ? meshBody->getPropertyHolder(false) : nullptr)
        for (const TAV::PropertyEntry& entry : holder->getPropertyEntries())
            if (entry.section && !entry.section->isDeleted() && !m_spanToEdges.contains(entry.section))
                send(entry.section, {});

    return runSubordinate({command, {{"seqRefSpans", NVKAny_24_8(spans)}, {"seqGeomVTKIds", NVKAny_24_8(edgeIds)}}},
                          true)
        .undoCommand;
}

void GeomFacetBodyHelper::updateFEMAssociation(appfw::IURCommand& command) {
    const auto commands = quietCast<NVKIGeomPluginGesCommands>(GeomServiceUtility::getGeomPluginCmds());
    const NVKIService service = commands ? commands->getAssociateFacetBodyAndMeshService() : nullptr;
    if (!service)
        return;

    // The list is copied into `cmdParams` before it grows, so the inner list holds the service
    // alone and the outer one both entries.
    appfw::CmdParameters parameters{{"associateFacetBodyAndMesh", NVKAny_24_8(service)}};
    parameters.push_back({"cmdParams", NVKAny_24_8(parameters)});
    const CommandOutcome outcome =
        runSubordinate({{PluginId::fem, "AssociateFacetBodyAndMeshCommand"}, parameters}, false);
    // The caller's `command` keeps its value unless the run went through, changed the model and
    // can be undone.
    if (outcome.undoCommand && !outcome.cancelled && outcome.changedModel)
        command = outcome.undoCommand;
}

} // namespace kyt::lumo::plugin::geometry
