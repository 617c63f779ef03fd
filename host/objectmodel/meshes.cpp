/*
 * Gives views on parts of a mesh body: a mesh holds a dimension and a list of element ids, and
 * reads the records from the body's store when asked. A continuous mesh makes finite-element
 * meshes in a deleted state, and `setFEMeshes` brings them to life in place of the former ones.
 * Finite-element meshes in turn own or share sub-meshes that lie on geometry. Since the body's
 * table of elements points at these meshes, each new division empties it.
 */
#include "host/objectmodel/meshes.h"

#include "host/kernel/faults.h"
#include "host/objectmodel/discretizedcurve.h"
#include "host/objectmodel/meshbody.h"
#include "host/objectmodel/model.h"
#include "host/persistence/outerfaces.h"
#include "host/plugins/entitytypes.h"

namespace kyt::host {

namespace {

class MeshProperty final : public NVKImplements<CAEData::IMeshPropertyInterface> {
public:
    explicit MeshProperty(const CAEData::MeshProperties& properties) : m_properties(properties) {}

    NVKResult_24_8 getProperties(CAEData::MeshProperties& properties) const override {
        if (const auto fault = injectedFault(__func__))
            return *fault;
        properties = m_properties;
        return success();
    }

private:
    CAEData::MeshProperties m_properties;
};

// Any dimension other than 1 and 3 counts as 2-D, including the 0 of a mesh without elements.
GeomPluginEntityType meshTypeOf(std::uint8_t dimension) {
    using enum GeomPluginEntityType;
    return dimension == 1 ? Mesh1D : dimension == 3 ? Mesh3D : Mesh2D;
}

} // namespace

// The mesh takes the name of its body. A `typeId` of 0 leaves the choice to `Model::enrol`, which
// then uses the id registered for the type name.
Mesh::Mesh(MeshBody& body, UnicodeString typeName, Contents contents, std::uint32_t typeId)
    : NVKExtends(std::move(typeName), body.getName(), typeId), m_body(&body), m_contents(std::move(contents)) {}

Mesh::~Mesh() = default;

// Ends the old relation before starting the new one, so the mesh is related to one geometry at a
// time through this method.
void Mesh::setGeometry(const NVKSmartPointer<Geometry>& geometry) {
    if (m_geometry)
        unrelate(*m_geometry);
    m_geometry = geometry;
    if (m_geometry)
        relate(*m_geometry);
}

NVKSequence<u64> Mesh::getElementIds() const {
    return injectedFault(__func__) ? NVKSequence<u64>() : elementIds();
}

NVKSequence<u64> Mesh::getNodeIds() const {
    if (injectedFault(__func__))
        return {};
    // Worked out at the first call and kept, which is sound because the element ids do not change
    // after construction. Node ids given in the contents take precedence and are never replaced.
    if (!m_contents.nodeIds)
        m_contents.nodeIds = m_body->store().nodeIdsOf(elementIds());
    return *m_contents.nodeIds;
}

CAEData::MeshElementData Mesh::getElementData() const {
    CAEData::MeshElementData data;
    if (!injectedFault(__func__)) {
        data.elements = m_body->store().recordsOf(elementIds());
        // The connectivity is that of the whole body and is not cut down to the elements listed in
        // `data.elements`.
        data.nodeIds = m_body->store().data().connectivity;
    }
    return data;
}

CAEData::IGeometry Mesh::getGeometry() const {
    // A deleted geometry is hidden from callers here, while `geometry()` still returns it.
    return injectedFault(__func__) || !m_geometry || m_geometry->isDeleted() ? nullptr : m_geometry;
}

FEMesh::FEMesh(MeshBody& body, Contents contents) : NVKExtends(body, u"Simulation.FEM.FEMesh", std::move(contents)) {}

// The sub-mesh is owned by this finite-element mesh. A neighbour that borders on the same geometry
// can list it through `shareSubMesh` without becoming its owner.
NVKSmartPointer<Mesh> FEMesh::addSubMesh(const NVKSmartPointer<Geometry>& geometry, Contents contents) {
    const auto mesh = model().create<Mesh>(*this, body(), u"Simulation.FEM.SubMesh", std::move(contents));
    mesh->setGeometry(geometry);
    return m_subMeshes.emplace_back(mesh);
}

void FEMesh::setMeshProperties(const CAEData::MeshProperties& properties) {
    m_property = makeService<MeshProperty>(properties);
}

TAV::ITAVMeshBody FEMesh::getMeshBody() const {
    return injectedFault(__func__) ? nullptr : TAV::ITAVMeshBody(&body());
}

CAEData::IMesh FEMesh::getMesh() const {
    return injectedFault(__func__) ? nullptr : quietCast<CAEData::IMesh>(getOwner());
}

CAEData::IMeshSequence FEMesh::getSubMeshes() const {
    // Has to run before `m_subMeshes` is read, so that a sub-mesh added by it is already in the
    // list.
    if (geometry())
        geometry()->completeMeshes();
    return injectedFault(__func__) ? CAEData::IMeshSequence() : living<Mesh, CAEData::IMesh>(m_subMeshes);
}

CAEData::IMeshProperty FEMesh::getMeshProperty() const {
    return injectedFault(__func__) ? nullptr : m_property;
}

ContinuousMesh::ContinuousMesh(MeshBody& body, const Contents& contents)
    : NVKExtends(body, CAEData::continuousMeshTypeName, contents, registeredTypeId(meshTypeOf(contents.dimension))) {}

NVKSmartPointer<FEMesh> ContinuousMesh::makeFEMesh(NVKSequence<u64> elements) {
    // The dimension is that of the continuous mesh, not of the elements passed in. Shell elements
    // split off a solid mesh therefore still form a mesh of dimension 3.
    const Contents contents{getDimension(), std::move(elements)};
    const auto mesh = getDimension() == 1
                          ? NVKSmartPointer<FEMesh>(model().create<DiscretizedCurve>(*this, body(), contents))
                          : model().create<FEMesh>(*this, body(), contents);
    mesh->setDeleted(true);
    return mesh;
}

void ContinuousMesh::setFEMeshes(NVKSequence<NVKSmartPointer<FEMesh>> meshes) {
    // Deleting the former meshes first and reviving the new ones second matters for a mesh in both
    // lists. Going from A, B to B, C deletes A and B, then revives B and C; the other way round B
    // would end up deleted.
    for (const auto& mesh : std::exchange(m_feMeshes, std::move(meshes)))
        mesh->setDeleted(true);
    for (const auto& mesh : m_feMeshes)
        mesh->setDeleted(false);
    // The table holds plain pointers to the former meshes, so it has to go with them.
    // `getFEMeshOfElement` fills it again.
    body().m_feMeshOfElement.clear();
}

TAV::ITAVMeshBody ContinuousMesh::getMeshBody() const {
    return injectedFault(__func__) ? nullptr : TAV::ITAVMeshBody(&body());
}

CAEData::IMeshSequence ContinuousMesh::getMeshes() const {
    return injectedFault(__func__) ? CAEData::IMeshSequence()
                                   : CAEData::IMeshSequence(m_feMeshes.begin(), m_feMeshes.end());
}

CAEData::MeshElementData ContinuousMesh::getMeshData() const {
    if (injectedFault(__func__))
        return {};
    const MeshStore& store = body().store();
    return {store.recordsOf(elementIds()), store.data().connectivity, store.data().nodes, store.nodePositions()};
}

NVKSequence<lumo::jup::ShellFace> ContinuousMesh::getShellFaces(const NVKSequence<u64>& elements) const {
    if (injectedFault(__func__))
        return {};
    const std::vector<OuterFace> outer = outerFaces(body().store(), elements);
    NVKSequence<lumo::jup::ShellFace> faces;
    faces.reserve(outer.size());
    // `outerFaces` reports elements by position in the store, whereas a `ShellFace` carries the
    // display index, which is one higher.
    for (const OuterFace& face : outer)
        faces.push_back({MeshBody::displayIndexAt(face.element), face.number});
    return faces;
}

} // namespace kyt::host
