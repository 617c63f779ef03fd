/*
 * Divides a mesh along the entities of the body made from it, and wraps the change in a command
 * that can be undone. associateMesh() builds the new finite-element meshes, hands the body a
 * deferred step that will add their sub-meshes, and then executes an Association that swaps the
 * old state for the new. Elements that belong to no entity end up in one extra mesh without
 * geometry. The registered command takes its input from the run's parameter and leaves the undo
 * command in the run.
 */
#include "host/plugins/geometry/meshassociation.h"

#include "host/appfw/cmdprocessor.h"
#include "host/geometrylayer/facets.h"
#include "platform/kernel/servicenames.h"
#include "platform/plugins/geomplugin.h"

#include <absl/container/flat_hash_map.h>

namespace kyt::host {

namespace {

using Type = hrl::VTKEntityType;
using FEMeshes = NVKSequence<NVKSmartPointer<FEMesh>>;

/// By dimension.
constexpr std::array kinds{Type::Vertex, Type::Edge, Type::Face, Type::Cell};

/// The nodes of a face, an edge or a vertex that lie on none of its children, each once. An edge's are in its order.
NVKSequence<u64> innerNodesOf(const GeometryStore& store, const GeometryEntity& entity) {
    // A face keeps element ids in meshIds, while an edge or a vertex keeps node ids there, so the
    // two cases gather their nodes differently.
    NVKSequence<u64> nodes;
    if (entity.type == Type::Face) {
        for (const u64 element : entity.meshIds)
            for (const u64 node : entity.facets->nodesOf(element))
                nodes.push_back(node);
        // Neighbouring elements share nodes, so the gathered list has repeats until this step.
        nodes = sortedUnique(std::move(nodes));
    } else {
        // A closed edge names its first node again at the end, so 4, 7, 9, 4 becomes 4, 7, 9. The
        // size check keeps the single node of a vertex, which is front and back at once.
        nodes = entity.meshIds;
        if (nodes.size() > 1 && nodes.front() == nodes.back())
            nodes.pop_back();
    }

    NVKSequence<u64> border;
    for (const std::int32_t child : entity.children)
        border.append(store.at(child).meshIds);
    const IdIndex onBorder(sortedUnique(std::move(border)));
    // An edge with nodes 4, 7, 9 and vertexes at 4 and 9 keeps only 7. An entity without children
    // has no border and keeps all its nodes.
    nodes.eraseIf([&](u64 node) { return onBorder.contains(node); });
    return nodes;
}

void addSubMeshes(GeometryMirror& mirror, const FEMeshes& meshes) {
    const GeometryStore& store = mirror.store();
    // Keyed by entity id across all the meshes, so that the first mesh to reach a face, edge or
    // vertex makes its sub-mesh and later ones share that object.
    absl::flat_hash_map<std::int32_t, NVKSmartPointer<Mesh>> subMeshes;
    for (const NVKSmartPointer<FEMesh>& mesh : meshes) {
        if (!mesh->geometry())
            continue;
        // Stops below the mesh's own dimension: a mesh of dimension 3 gets sub-meshes for
        // vertexes, edges and faces, but none for its cell.
        for (std::uint8_t dimension = 0; dimension < mesh->getDimension(); ++dimension) {
            for (const std::int32_t id : store.below(mesh->geometry()->getEntityId(), kinds[dimension])) {
                // The lookup inserts a null pointer for a new id, and the reference lets the else
                // branch fill that same slot.
                if (NVKSmartPointer<Mesh>& subMesh = subMeshes[id])
                    mesh->shareSubMesh(subMesh);
                else
                    subMesh =
                        mesh->addSubMesh(mirror.geometryOf(id), {dimension, {}, innerNodesOf(store, store.at(id))});
            }
        }
    }
}

/// The elements of `mesh` that none of `parts` has.
NVKSequence<u64> elementsLeftOver(const ContinuousMesh& mesh, const FEMeshes& parts) {
    const IdIndex& elements = mesh.body().store().elementIndex();
    // One flag for each position in the body's element index, not for each id. With elements 10,
    // 20, 30 at positions 0, 1, 2 and parts that hold 10 and 30, flags 0 and 2 are set and 20 is
    // left over.
    std::vector<bool> isTaken(elements.size());
    for (const NVKSmartPointer<FEMesh>& part : parts)
        for (const u64 element : part->getElementIds())
            isTaken.at(elements.find(element)) = true;

    NVKSequence<u64> rest = mesh.getElementIds();
    rest.eraseIf([&](u64 element) { return isTaken[elements.find(element)]; });
    return rest;
}

/// Each of `parts` was made as the present mesh of its first element was.
void inheritProperties(const ContinuousMesh& mesh, const FEMeshes& parts) {
    if (std::ranges::none_of(mesh.feMeshes(), [](const auto& former) { return former->getMeshProperty() != nullptr; }))
        return;
    // Taking the first element requires that no part is empty, which divideByEntities() sees to.
    // The former meshes must still be in place on the body, so this has to run before the
    // association is executed.
    for (const NVKSmartPointer<FEMesh>& part : parts) {
        const CAEData::IFEMesh former = mesh.body().getFEMeshOfElement(part->getElementIds().front());
        const CAEData::IMeshProperty property = former ? former->getMeshProperty() : nullptr;
        if (CAEData::MeshProperties properties; property && property->getProperties(properties).isOk())
            part->setMeshProperties(properties);
    }
}

FEMeshes divideByEntities(GeometryMirror& mirror, ContinuousMesh& mesh, std::int32_t bodyId,
                          const ElementsOfEntity& elementsOf) {
    FEMeshes parts;
    // The mesh's dimension picks the kind of entity: 3 gives cells, 2 faces and 1 edges. Entities
    // without elements get no mesh.
    for (const std::int32_t id : mirror.store().below(bodyId, kinds.at(mesh.getDimension())))
        if (NVKSequence<u64> elements = elementsOf(id); !elements.empty())
            parts.emplace_back(mesh.makeFEMesh(std::move(elements)))->setGeometry(mirror.geometryOf(id));
    // This part gets no geometry, and that is how addSubMeshes() knows to pass over it.
    if (NVKSequence<u64> rest = elementsLeftOver(mesh, parts); !rest.empty())
        parts.push_back(mesh.makeFEMesh(std::move(rest)));
    inheritProperties(mesh, parts);
    return parts;
}

class Association final : public NVKImplements<lumo::appfw::IURCommandInterface> {
public:
    Association(ContinuousMesh& mesh, NVKSmartPointer<GeomBody> body, FEMeshes parts)
        : m_mesh(&mesh),
          m_before{mesh.body().geomBody(), mesh.feMeshes()},
          m_after{std::move(body), std::move(parts)} {}

    NVKResult_24_8 execute() override { return apply(m_after); }
    NVKResult_24_8 undo() override { return apply(m_before); }
    UnicodeString description() const override { return u"Associate the mesh with its body"; }

private:
    struct State {
        NVKSmartPointer<GeomBody> body;
        FEMeshes parts;
    };

    // Undo and redo take the same path and differ only in the state passed in. The body is null in
    // the former state if the mesh had none, and the geometry is then reset to null as well.
    NVKResult_24_8 apply(const State& state) {
        m_mesh->setFEMeshes(state.parts);
        m_mesh->setGeometry(state.body ? state.body->wholeGeometry() : nullptr);
        m_mesh->body().setGeomBody(state.body);
        return success();
    }

    NVKSmartPointer<ContinuousMesh> m_mesh;
    State m_before;
    State m_after;
};

} // namespace

lumo::appfw::IURCommand associateMesh(const NVKSmartPointer<GeometryMirror>& mirror, ContinuousMesh& mesh,
                                      std::int32_t bodyId, const ElementsOfEntity& elementsOf) {
    // Looked up before anything else, so a missing object leaves the mesh as it was.
    const NVKSmartPointer<GeomBody> body = mirror->bodyObject(bodyId);
    if (!body)
        return nullptr;

    const FEMeshes parts = divideByEntities(*mirror, mesh, bodyId, elementsOf);
    // The closure holds its own copies of the pointers, so the sub-meshes go to the very meshes
    // the command installs, whenever the body runs it. It leaves out elementsOf, which need not
    // outlive this call.
    body->deferSubMeshes([mirror, parts] { addSubMeshes(*mirror, parts); });

    const auto association = makeService<Association>(mesh, body, parts);
    // The command is returned already executed; the caller keeps it for undo and must not execute
    // it first.
    association->execute();
    return association;
}

void registerAssociationCommand(CmdProcessor& processor, const NVKSmartPointer<GeometryMirror>& mirror) {
    processor.registerCommand(PluginId::fem, "AssociateFacetBodyAndMeshCommand", [mirror](CommandRun& run) {
        // A missing parameter or a service of another type yields null, which leads to the failure
        // below.
        const auto source = quietCast<lumo::plugin::geometry::FacetBodySource>(
            run.parameter<NVKIService>("associateFacetBodyAndMesh").value_or(nullptr));
        const auto mesh = source ? implementationOf<ContinuousMesh>(source->sourceMesh()) : nullptr;

        // This geometry layer makes one body of a mesh.
        if (!mesh || source->facetBodies().size() != 1)
            return genericFailure();
        // Capturing the local source by reference works because associateMesh() calls the function
        // only before it returns.
        run.undoCommand = associateMesh(mirror, *mesh, source->facetBodies().front(),
                                        [&](std::int32_t id) { return source->elementsOf(id); });
        run.changedModel = run.undoCommand != nullptr;
        return successIf(run.changedModel);
    });
}

} // namespace kyt::host
