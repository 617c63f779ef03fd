#pragma once

#include "platform/appfw/undocommand.h"
#include "platform/kernel/idmap.h"
#include "platform/meshkernel/meshsegmentation.h"
#include "platform/objectmodel/association.h"
#include "platform/objectmodel/loads.h"
#include "platform/plugins/meshtopology.h"
#include "plugins/geomplugin/utilities/environment/messageid.h"
#include "plugins/geomplugin/utilities/facetbody/create/creationresults.h"
#include "plugins/geomplugin/utilities/facetbody/edges/boundaryloops.h"
#include "plugins/geomplugin/utilities/facetbody/edit/attributenames.h"
#include "plugins/geomplugin/utilities/facetbody/facetbodyrecords.h"
#include "plugins/geomplugin/utilities/facetbody/mesh/meshtables.h"
#include "plugins/geomplugin/utilities/facetbody/topolist.h"
#include "plugins/geomplugin/utilities/framework/tavcompare.h"

#include <absl/container/btree_map.h>
#include <absl/container/flat_hash_set.h>
#include <absl/container/inlined_vector.h>

#include <set>

namespace kyt::lumo::ddm {
struct Display3DElementEdge;
}

namespace kyt::lumo::plugin::geometry {

class AttributeSource;
struct AttributeMarks;
struct GeomFacetBodyResolveData;

/// Recovers the regions, faces, edges and vertexes of one mesh body, carries the mesh's attributes onto them, lets
/// them be edited, and makes bodies of them.
///
/// There is one for the process, used from one thread at a time. Each section below names the folder that holds its
/// sources. An "element" is a line or a surface element of the mesh, or for a solid mesh a facet of a region's skin,
/// numbered from 1 by the helper. Unless it says otherwise, an operation skips ids that it doesn't know.
class GEOMUTIL_EXPORT GeomFacetBodyHelper {
public:
    static GeomFacetBodyHelper& instance();

    /// A copy shares the topology objects and the kernel's interactions.
    GeomFacetBodyHelper(const GeomFacetBodyHelper&);
    GeomFacetBodyHelper& operator=(const GeomFacetBodyHelper&);

    /// Only lets go of what it holds; `clear` is what ends the topology objects and the interactions.
    virtual ~GeomFacetBodyHelper();

    // ---- State ------------------------------------------------------------------------------------------------------

    /// Forgets the mesh and its topology. Keeps the default body name, the quick check and the smoothing switch.
    void clear();

    /// The reference's type tells the dimension of the mesh.
    void cacheTarget(const CAEData::EntityReference& meshRef) { m_cacheTarget = meshRef; }
    void getCacheTarget(CAEData::EntityReference& meshRef) const { meshRef = m_cacheTarget; }
    bool is1DMesh() const;
    bool is2DMesh() const;
    bool is3DMesh() const;

    /// Whether creation moves the mesh's attributes to the new bodies. Answers the previous setting.
    bool setAssociateMesh(bool associate) { return std::exchange(m_bAssociateMesh, associate); }
    void setAutoSmoothEnable(bool enable) { m_bAutoSmooth = enable; }
    bool isAutoSmoothEnable() const { return m_bAutoSmooth; }

    /// Taking the check back resets its status too.
    void setQuickCheckced(bool checked);
    bool isQuickChecked() const { return m_bQuickChecked; }
    void setQuickCheckStatus(int status) { m_quickCheckStatus = status; }
    int quickCheckStatus() const { return m_quickCheckStatus; }

    /// Keeps the name for the bodies that are created next. The parts are not used.
    void setBodyNameAndParentPartForMacro(const UnicodeString& name, const CAEData::IEntityReferenceConstList& parts);
    UnicodeString getDefaultBodyName() const { return m_defaultBodyName; }

    /// For the command that made an edit to call; the edits themselves don't.
    void identifiedFacetedTopologyEdited() { m_identifiedOption.m_bTopologyEdited = true; }
    bool isIdentifiedAndNotCreateBody() const;
    Utility::GeomGUID identifiedMeshId() const { return m_identifiedOption.m_identifiedMeshId; }

    /// From here on new topology objects are not entered for `getMeshTopoService`.
    void endTracking() { m_bTracking = false; }

    // ---- Identification (identify/) ---------------------------------------------------------------------------------

    /// Replaces the helper's content by the topology of the continuous mesh `meshRef` of `meshBody`. Faces end where
    /// the mesh bends by more than `featureAngle`, edges where they turn by more than `vertexAngle`, both in degrees.
    /// The flags and the integer are those of `GeomIdentifiedOption`.
    ///
    /// Reports its progress, and answers a message of its own if it was cancelled or found nothing; what it had built
    /// by then stays. Exceptions of the host pass through, except those of the mesh kernel.
    NVKResult_24_8 identifyBasicTopology(const CAEData::EntityReference& meshRef, const TAV::ITAVMeshBody& meshBody,
                                         double featureAngle, double vertexAngle, bool identifyProperties,
                                         bool identifyLoads, bool identifyMaterial, bool updateBySize,
                                         int identifyOption);

    // ---- Identification from associated geometry (identify/) --------------------------------------------------------

    /// Takes the topology from the geometry that the target mesh lies on; angles and attributes play no part.
    /// `identifyBasicTopology` comes here for such a mesh, once it has cleared the helper and noted the target.
    NVKResult_24_8 identifyBasicTopologyByAssociatedGeometry(const CAEData::IMeshBody& meshBody);

    // ---- Edges and vertexes (edges/) --------------------------------------------------------------------------------

    /// Cuts `edge` at these nodes and appends the pieces, which take its place in its faces; without nodes it appends
    /// `edge`. So it does if a node is not on the edge, and then fails. The helper's list of edges is not changed.
    NVKResult_24_8 splitEdgeWithNodes(const MeshEdge& edge, const NVKSequence<u64>& nodeIds,
                                      NVKIGeometryMeshEdges& pieces);

    /// False for every node until an edit or a query has indexed the edges.
    bool isNodeOnEdge(u64 nodeId) const { return m_nodeToEdges.contains(nodeId); }

    /// Whether a discretized curve clearly runs against the geometry layer's edge at that edge's start.
    static bool isOppositeDirection(const TAV::ITAVFEMesh& mesh, int edgeId);

    // ---- Attributes (attributes/) -----------------------------------------------------------------------------------

    /// The helper's elements that a pressure on `region` would load; 0 for a face of a solid that is no facet.
    NVKSequence<u64> getRegionAssociatedLocalElementId(const TAV::ITAVApplicationRegion& region) const;

    /// Leaves `nodeId` as it was if the element edge has no mid-side node.
    bool getQuadraticMiddleNode(const GeometryElementEdge& elementEdge, u64& nodeId) const;

    /// A chain of corner nodes with the mid-side nodes in their places.
    NVKSequence<u64> getQuadraticNodeList(const NVKSequence<u64>& chain) const;

    // What the attributes have become on the new bodies, as the host reports it. These append, repeats too.
    void addEdgeToSpan(const TAV::ITAVBeamSpan& span, int edgeId);
    void addGeometryToAssociation(const TAV::ITAVAssociation& association, const TAV::ITAVGeometry& geometry);
    void setMaterialAssociationMap(const TAV::ITAVAssociation& association,
                                   const TAV::ITAVAssociation& materialAssociation);

    /// The first association made from `association` that lies on the body of `geometry`; null and false for none.
    bool getMaterialAssociationMap(const TAV::ITAVAssociation& association, const TAV::ITAVGeometry& geometry,
                                   TAV::ITAVAssociation& materialAssociation) const;

    /// Leaves `rest` as it was if none is stored.
    bool getAssociationToRestElements(const TAV::ITAVAssociation& association,
                                      GeomFacetAssociationElements& rest) const;
    void updateAssociationToRestElements(const TAV::ITAVAssociation& association,
                                         const GeomFacetAssociationElements& rest);

    // ---- Creation of bodies (create/) -------------------------------------------------------------------------------

    /// Has the geometry layer make facet bodies of the topology, and with `createNurbs` NURBS bodies too; then moves
    /// the mesh's attributes onto the facet bodies, and appends to `commands` what undoes that.
    ///
    /// Faces take the analytical surfaces that they lie on with `analyticalFaces`, those of NURBS bodies with
    /// `nurbsAnalyticalFaces`. `nurbsOption` is passed on. A closed shell makes a solid with `solidBody`, and a solid
    /// mesh always. If the topology is unedited and has a facet body already, only NURBS bodies can be made.
    GeomCreateFacetBodyResult createFacetBody(bool analyticalFaces, bool createNurbs, bool nurbsAnalyticalFaces,
                                              bool nurbsOption, bool solidBody, appfw::IURCommandSeq& commands,
                                              GeomNURBSCreationResult& nurbsResult);

    /// Succeeds for a continuous mesh that lies on no geometry, or on a facet body.
    static NVKResult_24_8 isSupportContinuousMesh(const CAEData::EntityReference& meshRef);

    /// The geometry layer's id of the body that the mesh lies on, or 0.
    static int getAssociatedGeomBodyId(const TAV::ITAVMeshBody& meshBody);

    /// Whether the faces look for the analytical surfaces that they lie on. Sets the smoothing switch too.
    void identifyAnalyticalFaces(bool enable);

    /// Objects that the next creation moves to the trash bin, and ones that it has generated again.
    void addToRemoveObjects(const TAV::ITAVObject& object) { m_objectsToRemove.push_back(object); }
    void addToGenerateObjectsAfterMeshUpdate(const TAV::ITAVObject& object) { m_objectsToGenerate.push_back(object); }

    /// Ties the elements to their meshes anew: to those of the identified body, or of the bodies that were created.
    void updateIdentifiedElement2MeshInfo(bool fromCreatedBodies);

    /// The mesh kernel's interaction that holds the mesh; -1 for none.
    int getInteractionId() const { return m_interactionId; }

    /// The one that holds the mid-side nodes too. It is opened on first use.
    int getInteractionIdForAnalyticalFace();

    // ---- Dumps (dump/) ----------------------------------------------------------------------------------------------

    /// Writes every object with its parents and children to the log, if "LOG_FacetBody_Information" is set.
    void logTopology() const;

    // ---- Edits (edit/) ----------------------------------------------------------------------------------------------

    // Angles are in degrees. An edit that is refused changes nothing, and one of an object that is no longer part of
    // the topology is refused. New objects get new ids; those that they replace stay usable for `resolveData`.

    /// Makes edges along those `elementEdges` that lie on none yet, and answers them. Fails if it made none.
    NVKResult_24_8 addEdge(const std::vector<GeometryElementEdge>& elementEdges, double angle,
                           NVKIGeometryMeshEdges& newEdges);

    /// Makes edges along a chain of nodes and appends them. They end where the chain meets a vertex, an edge or
    /// itself, and where it turns by more than `angle`; stretches along existing edges make none.
    void addEdge(const NVKSequence<u64>& nodeIds, double angle, NVKIGeometryMeshEdges& newEdges);

    /// Makes an edge with its end vertexes inside a face. If that cuts the face, appends the two that replace it.
    /// Answers no edge unless the chain runs along element edges of the face and meets other edges only at its ends.
    /// Free vertexes on the chain cut the edge, so that it is answered as replaced already.
    void splitFaceByEdgeForEdit(int faceId, const NVKSequence<u64>& nodeIds, MeshEdge& edge,
                                NVKIGeometryMeshFaces& newFaces);

    /// Puts a new vertex on the edges through a node, or else into its face. If the node has a vertex, it fails but
    /// answers that one, after putting it on those edges.
    NVKResult_24_8 addVertex(u64 nodeId, MeshVertex& vertex);

    /// Replaces `edge` by its pieces on either side of `vertex`, or a ring by an edge that starts and ends there.
    void addVertexOnEdgeForEdit(const MeshEdge& edge, const MeshVertex& vertex);

    /// Appends an edge with the flags and attributes of `edge` for each chain, and puts all of `newEdges` in its
    /// place in its faces. The vertexes are left to the caller.
    void replaceEdgeWithSubedges(const MeshEdge& edge, const NVKUInt64SequenceSequence& chains,
                                 NVKIGeometryMeshEdges& newEdges);

    /// Removes an internal edge, or one between two faces of the same regions, which become one. Adds the nodes of
    /// the vertexes that are left with one owner, or between two edges that turn by at most `angle`.
    NVKResult_24_8 removeEdge(const MeshEdge& edge, double angle, std::set<u64>& removableNodes);

    /// Removes a free vertex, the one vertex of a closed edge, or a vertex between two edges, which become one.
    /// Succeeds for a node without a vertex.
    NVKResult_24_8 removeVertex(u64 nodeId);

    /// Succeeds if that does for at least one of the nodes.
    NVKResult_24_8 removeVertexes(const NVKSequence<u64>& nodeIds);

    /// Replaces two neighbours of the same regions by one face with their common attributes. The edges between them
    /// go, and so do the end vertexes of those at which the border turns by at most `angle`.
    NVKResult_24_8 mergeFaces(const MeshFace& a, const MeshFace& b, double angle, MeshFace& merged);

    /// Merges all pairs that it can, from the last face on, and appends the face of each merge. One that a later
    /// merge has used up holds only its id and attributes. Succeeds if `merged` ends up with a face.
    NVKResult_24_8 mergeFaces(const NVKIGeometryMeshFaces& faces, double angle, NVKIGeometryMeshFaces& merged);

    // ---- Attributes that an edit would touch (edit/) ----------------------------------------------------------------

    // Each adds to `names` what the edit would lose, and answers whether it found any. None changes the topology.

    /// Removing a vertex.
    static bool checVertexAttributte(const MeshVertex& vertex, AttributeNames& names);

    /// Joining the two other edges at `vertex` once `removed` is gone.
    bool checkVertexParentAttributte(const MeshVertex& vertex, const MeshEdge& removed, AttributeNames& names);

    /// Removing an edge, with those of its vertexes that would no longer be corners.
    bool checkEdgeAttributte(const MeshEdge& edge, AttributeNames& names, double angle);

    /// Joining the faces around an edge.
    bool checkEdgeParentAttributte(const MeshEdge& edge, AttributeNames& names) const;

    /// Merging two faces.
    bool checkFaceAttributte(const MeshFace& a, const MeshFace& b, AttributeNames& names, double angle);

    // ---- Snapshots (snapshot/) --------------------------------------------------------------------------------------

    /// Records the topology for undo and redo. Leaves the nodes and elements of `data` as they are.
    void getResolveData(GeomFacetBodyResolveData& data) const;

    /// Makes the topology that of the record, reusing the objects that `getMeshTopoService` knows and ending those
    /// that are younger than the record. Forgets what the attributes became on the bodies.
    void resolveData(const GeomFacetBodyResolveData& data);

    /// Records the topology for a script, with the nodes and elements that it lies on.
    void getScringtData(GeomFacetBodyResolveData& data) const;

    /// Builds the recorded topology from new objects with the recorded ids, passing over those that the identified
    /// mesh has no place for. Rewrites the parent lists of the edge and vertex records to match.
    void resolveScringtData(GeomFacetBodyResolveData& data);

    // ---- Element edges for the display (query/) ---------------------------------------------------------------------

    /// Fills `record` with the display indices of an element edge's nodes and of its smallest element. False if no
    /// element has both nodes; the record is of no use then.
    bool getOneElementEdgeData(const GeometryElementEdge& elementEdge, ddm::Display3DElementEdge& record) const;

    /// Each appends the records of those element edges that have one.
    void getDisplayElementEdgeData(const MeshEdge& edge, NVKSequence<ddm::Display3DElementEdge>& records) const;
    void getDisplayElementEdgeDatas(const NVKIGeometryMeshEdges& edges,
                                    NVKSequence<ddm::Display3DElementEdge>& records) const;
    void getDisplayElementEdgeDatas(const std::vector<GeometryElementEdge>& elementEdges,
                                    NVKSequence<ddm::Display3DElementEdge>& records) const;

    /// Appends the records of a picked element edge inside a face, and of those that continue it within the angle.
    /// It is given by the display indices of its corners, and perhaps of its mid-side node.
    void getContiguousElementEdges(const NVKSequence<u64>& pickedNodeIndices, double angleInDegrees,
                                   NVKSequence<ddm::Display3DElementEdge>& records);

    // ---- Queries: the topology (query/) -----------------------------------------------------------------------------

    /// Puts the helper's faces in the order of their ids first.
    NVKIGeometryMeshFaces getFaces();
    NVKIGeometryMeshRegions getRegions() const { return m_regions.all(); }
    NVKIGeometryMeshEdges getEdges() const { return m_edges.all(); }
    NVKIGeometryMeshVertexes getVertexes() const { return m_vertexes.all(); }

    /// The object of any kind that has this id, or null. It may be one that an edit has replaced.
    MeshTopo getMeshTopoService(int id) const;

    MeshVertex getVertexByNodeId(u64 nodeId) const;
    MeshVertex getVertexByNodeIndex(u64 displayIndex) const;
    MeshVertex getVertexByNodeRef(const CAEData::EntityReference& nodeRef) const;

    /// Sets `edge` to the edge on which the first two nodes are neighbours, if there is one. Always succeeds.
    NVKResult_24_8 getEdgeByNodeIds(const NVKSequence<u64>& nodeIds, MeshEdge& edge);

    /// Sorts picked element edges into the edges that hold one, each with the last such pick, and those on no edge.
    void getEdgesByNodeEntityRefs(const ElementEdgeSequence& picked, NVKIGeometryMeshEdges& edges,
                                  ElementEdgeSequence& edgeRefs, std::vector<GeometryElementEdge>& missing,
                                  ElementEdgeSequence& missingRefs);

    /// The face of each element, position by position; null for one that lies in none. Always succeeds.
    NVKResult_24_8 getFacesByElementIds(const NVKSequence<u64>& elementIds, NVKIGeometryMeshFaces& faces) const;

    /// The faces under picked elements, oldest first, each with its last pick. Always succeeds.
    NVKResult_24_8 getFacesByElementEntRef(const CAEData::EntityReferenceSequence& elementRefs,
                                           NVKIGeometryMeshFaces& faces,
                                           CAEData::EntityReferenceSequence& faceRefs) const;

    /// The nodes of a solid region that lie on none of its faces.
    NVKSequence<u64> getAssociatedNodesOfRegion(const MeshRegion& region) const;

    // ---- Queries: the created bodies (query/) -----------------------------------------------------------------------

    void getFacetBody(NVKSequence<int>& bodyIds) const { bodyIds = m_facetBodies; }
    void getNURBSBody(NVKSequence<int>& bodyIds) const { bodyIds = m_nurbsBodies; }
    TAV::ITAVGeomBodySequence getFacetITAVGeomBodies() const;

    /// The geometry-layer entity that was made from a topology object: its id or 0, and its object or null.
    int getVTKIdByTopoId(int topoId) const;
    TAV::ITAVGeometry getTopoITAVGeometry(int topoId) const;

    /// The mesh of a geometry-layer entity. An unknown id leaves the list as it was.
    void getAssociatedElementsFromVTKFacetGeometry(int vtkId, NVKSequence<u64>& elementIds) const;
    void getAssociatedNodesFromVTKFacetGeometry(int vtkId, NVKSequence<u64>& nodeIds) const;

    // ---- Queries: nodes and elements (query/) -----------------------------------------------------------------------

    const NodeLocations& nodeLocations() const { return m_nodeLocations; }
    const EdgeElementTable& getEdgeElementMap() const { return m_edgeToElements; }
    const ElementEdgeTable& getElementEdgesMap() const { return m_elementToElementEdges; }
    const Element2Mesh& getIdentifiedElement2MeshInfo() const { return m_element2Mesh; }

    /// The corners; and the corners followed by the mid-side nodes.
    NVKSequence<u64> getElementNodeIds(u64 elementId) const;
    NVKSequence<u64> getElementDisplayNodeIds(u64 elementId) const;

    /// Leaves `shellElement` as it was for an element that is no facet.
    void get3DElementFaceData(u64 elementId, Geom3DShellElement& shellElement) const;

    /// Appends the elements at an element edge, ascending.
    void getSharedElementByElementEdge(const GeometryElementEdge& edge, NVKSequence<u64>& elementIds) const;

    /// Replaces `elementIds` by the elements that have this corner, ascending.
    void getSharedElementsByNodeId(u64 nodeId, NVKSequence<u64>& elementIds) const;

    /// What is shown at a display index; 0 for nothing.
    u64 getNodeIdByIndex(u64 displayIndex) const;
    u64 getElementIdbyIndex(unsigned elementIndex, unsigned faceNumber) const;

    /// Appends the elements' places in the display.
    void translateElementIdsToIndices(const NVKSequence<u64>& elementIds, GeomElementFaces& places) const;

    /// Between the helper's elements and those of the body's other meshes that coincide with them.
    GeometryElementEdges convertCurveMeshElementIdsToElementEdges(const NVKSequence<u64>& elementIds) const;
    NVKSequence<u64> convertElementEdgesToCurveMeshElementIds(const GeometryElementEdges& edges) const;
    NVKSequence<u64> convertLocalElementIdsToSurfaceMeshElementIds(const NVKSequence<u64>& elementIds) const;
    NVKSequence<u64> convertSurfaceMeshElementIdsToLocalElementIds(const NVKSequence<u64>& elementIds) const;
    bool isSurfaceMeshElement(u64 elementId) const { return m_surfaceElementToLocal.contains(elementId); }

    NVKResult_24_8 convertToTAVFreeFaceTypes(const DynamicArray::ArrayPtr1<unsigned char>& faceTypes,
                                             DynamicArray::ArrayPtr1<long long>& freeFaceTypes) const;

    // ---- Queries: the model (query/) --------------------------------------------------------------------------------

    void getSourceContinuousMesh(TAV::ITAVContinuousMesh& mesh) const { mesh = getContinuousMeshByRef(m_cacheTarget); }
    void getSourceOrphanMeshBody(TAV::ITAVMeshBody& meshBody) const { meshBody = m_sourceMeshBody; }

    static TAV::ITAVContinuousMesh getContinuousMeshByRef(const CAEData::EntityReference& meshRef);
    static TAV::ITAVMeshBody getMeshBodyByContinueMeshRef(const CAEData::EntityReference& meshRef);
    static CAEData::IMeshSequence getContinuousMeshesByDimension(const CAEData::IMeshBody& meshBody,
                                                                 std::uint8_t dimension);

    /// Whether the geometry that a mesh belongs to has an application region or an association.
    static bool hasAttributesOnGeometry(const CAEData::EntityReference& meshRef);

    /// Whether identifying with `option` would give what the helper holds, so that it need not run.
    bool equalWithIdentified(const CreateFacetBodyOption& option) const;

    bool isTheIdentifiedMeshBody(const CAEData::EntityReference& meshRef) const;

    /// Whether a picked node or element belongs to the identified mesh.
    bool isMeshSubEntityOnIdentitiedMeshBody(const CAEData::EntityReference& entityRef) const;
    bool isToRemoveObjects(const TAV::ITAVObject& object) const;

private:
    /// Lets the tests check that the indexes agree with the objects.
    friend struct FacetBodyInspector;

    using EdgesAtNode = absl::InlinedVector<MeshEdge, 2>;

    static constexpr int noInteraction = -1;

    GeomFacetBodyHelper();

    // ---- State ------------------------------------------------------------------------------------------------------

    /// Each makes an object with the next id and that content, or answers null. It is in no list and has no links yet.
    MeshRegion newRegion(NVKSequence<u64> elementIds);
    MeshFace newFace(NVKSequence<u64> elementIds);
    MeshEdge newEdge(NVKSequence<u64> nodeIds);
    MeshVertex newVertex(u64 nodeId);

    void setIdForNewMeshTopo(const MeshTopo& topo);
    void startTracking() { m_bTracking = true; }

    /// Both enter all objects for `getMeshTopoService`. The second also sorts the elements of the regions and faces.
    void trackAllTopos();
    void buildMeshTopoService();

    std::uint8_t meshDimension() const;

    /// The persistence framework's side of the mesh that `m_cacheTarget` names, or null.
    CAEData::IContinuousMesh targetMesh() const;

    // ---- Reading the mesh (mesh/) -----------------------------------------------------------------------------------

    /// For a solid mesh this only indexes the faces of its elements; the facets follow once there are regions. Fails,
    /// and keeps nothing, for a mesh with an element that folds a mid-side node onto its own nodes.
    NVKResult_24_8 collectBasicMeshData(const CAEData::IMeshBody& meshBody);
    NVKResult_24_8 collect1DMeshData(const CAEData::IMeshBody& meshBody);
    NVKResult_24_8 collect2DMeshData(const CAEData::IMeshBody& meshBody);
    NVKResult_24_8 collectElements(const CAEData::IMeshBody& meshBody, const CAEData::MeshElementData& data,
                                   int dimension);
    NVKResult_24_8 collectContinuousMeshElementToElementFaceIndex(FlatTable<std::uint32_t>& elementToFaces,
                                                                  FlatRows<u64>& faceToElements) const;

    /// Gives each region its facets. Fails if one of their nodes has no location. A cancelled run keeps the facets made
    /// so far.
    NVKResult_24_8 collect3DRegionShellData(const CAEData::IMeshBody& meshBody);
    void makeShellFacets(const CAEData::IMeshBody& meshBody);

    /// Takes these as the helper's elements, and derives the other tables from them.
    void setElements(IdTable corners, IdTable allNodes);
    void mapDisplayMeshData(const CAEData::IMeshBody& meshBody, const IdIndex& nodes, const IdIndex& elements);

    /// The elements of `table`, or some of the helper's, with their nodes in the mesh kernel's form.
    wqn::SurfaceMeshData surfaceMeshOf(const IdTable& table) const;
    wqn::SurfaceMeshData surfaceMeshOf(const NVKSequence<u64>& elementIds) const;

    /// Replaces each group by its pieces that hang together, across element edges or else at nodes.
    void splitElementsGroupByConnectivity(bool byElementEdges, NVKUInt64SequenceSequence& groups) const;

    // ---- Identification (identify/) ---------------------------------------------------------------------------------

    /// How a run stands: the result of its last report, and whether the user has cancelled it.
    struct Progress {
        NVKResult_24_8 result = genericFailure();
        bool cancelled = false;
    };

    /// Edges and vertexes that other meshes and the attributes call for, before they are worked into the topology.
    struct PendingTopos {
        NVKIGeometryMeshEdges edges;
        NVKIGeometryMeshVertexes vertexes;
    };

    /// `request` is the run's own copy, as a failed report resets `m_identifiedOption`.
    NVKResult_24_8 identifyBasicTopology(const CAEData::IMeshBody& meshBody, const GeomIdentifiedOption& request);
    NVKResult_24_8 identifyRegions(const CAEData::IMeshBody& meshBody, const GeomIdentifiedOption& request);

    /// All that follows the grouping into faces, and the part of it that finds edges. False if the run was cancelled.
    bool identifyFromFaces(const CAEData::IMeshBody& meshBody, const GeomIdentifiedOption& request, Progress& progress);
    bool identifyEdgesAndVertexes(const GeomIdentifiedOption& request, PendingTopos& pending, Progress& progress);

    /// Announces the finished topology, indexes it, and starts tracking.
    void completeTopology();

    /// The end of every run that got this far: ties the elements to their meshes, opens the kernel's interaction and
    /// answers `result`, unless nothing was identified.
    NVKResult_24_8 finishIdentification(const NVKResult_24_8& result);

    /// The first report of a run. A cancellation here takes effect at the next one.
    Progress startProgress(MessageId message);

    /// Reports a stage. If the run is cancelled, answers false and makes the result say so.
    bool advanceProgress(Progress& progress, double fraction, MessageId message = {});

    /// Shows `message`, if one is given. If the report fails, shows that instead and forgets the request.
    NVKResult_24_8 updateProgressbar(double fraction, MessageId message, bool& cancelled);

    /// Whether the user has cancelled the identification that is running, for the long loops of its stages, which
    /// stop early then; the next report of progress ends the run. Once in so many steps it asks the bar again, at the
    /// position of the last report. A loop asks after each of its steps; a stage made of a few passes over the whole
    /// mesh asks after each pass, with the number of elements that it went through. Outside an identification always
    /// false.
    bool isCancelled(std::size_t steps = 1);

    /// Asks the bar at once. For a call of the mesh kernel that failed: a kernel gives up when it sees the user cancel.
    bool isCancelledNow();

    /// Whether a poll within the stage that just ran saw the user cancel; then `progress` says so, and the run ends.
    /// For the stages that no report follows, and for those that a kernel call ends.
    bool stoppedWithin(Progress& progress, bool kernelFailed = false);

    /// One region for each group of connected elements. A solid region never spans two meshes.
    void groupRegionsBySubMesh();

    /// Divides the regions into faces. False if the mesh kernel failed, which it may do when the user cancels. A
    /// run cancelled between two regions keeps the faces of those done.
    bool groupFaceElements(const CAEData::IMeshBody& meshBody, double featureAngle, double vertexAngle);
    void addFacesOfRegion(const MeshRegion& region, const NVKUInt64SequenceSequence& groups);

    /// Where faces of neighbouring solid regions overlap, makes the common facets faces that all those regions share.
    void identifySharedFaces();
    NVKIGeometryMeshFaces splitOverlappingFaces(const NVKIGeometryMeshFaces& overlapping);

    /// Makes a face of each connected piece of `elementIds`, without links, and adds it to `m_faces`.
    NVKIGeometryMeshFaces addFacesOfPieces(const NVKSequence<u64>& elementIds);

    /// Enters the elements of all faces in `m_elementToFace`.
    void mapElementsToFaces();

    // ---- Identification from associated geometry (identify/) --------------------------------------------------------

    /// One mesh of the continuous mesh, with the entity of the geometry layer that it lies on.
    struct MeshOnGeometry;

    /// One region for each solid mesh, or one for all surface meshes.
    void identifyAllRegionsForGeometryMesh();

    /// These fail if the meshes don't cover the geometry. Without the services that they need they make nothing.
    NVKResult_24_8 identifyAllToposByAssociatedGeometry();
    NVKResult_24_8 identifyCurveByAssociatedGeometry(const CAEData::IContinuousMesh& continuousMesh);
    NVKResult_24_8 identifySurfaceByAssociatedGeometry(const CAEData::IContinuousMesh& continuousMesh);
    NVKResult_24_8 identifySolidByAssociatedGeometry(const CAEData::IContinuousMesh& continuousMesh);

    /// The object that was made for an entity of the geometry layer, or null.
    MeshTopo topoOfGeometry(int geomEntityId) const;

    /// Each makes the object for an entity and enters it in its list and in `m_vtkIdToTopo`, or answers null.
    MeshVertex addVertexOfGeometry(const MeshOnGeometry& mesh, int geomVertexId);
    MeshEdge addEdgeOfGeometry(int geomEdgeId, NVKSequence<u64> nodeIds);
    MeshFace addFaceOfGeometry(const MeshOnGeometry& mesh, int geomFaceId, const MeshRegion& region);

    void addCurveEdge(const MeshOnGeometry& mesh, NVKSequence<u64> chain);

    /// Makes those vertexes and edges under the mesh's entity that no earlier mesh has made.
    void addVertexesAndEdgesOfGeometry(MeshOnGeometry& mesh);
    void addBorderEdge(const MeshOnGeometry& mesh, int geomEdgeId);

    /// The chain of a geometry edge with these inner nodes and vertex nodes.
    NVKSequence<u64> chainOfGeometryEdge(int geomEdgeId, NVKSequence<u64> nodeIds, const NVKSequence<u64>& ends) const;
    void openRingAt(int geomEdgeId, u64 vertexNode, NVKSequence<u64>& ring) const;
    /// Whether the element edge lies along the geometry edge, as far as its middle tells.
    bool runsAlongGeometryEdge(int geomEdgeId, const GeometryElementEdge& side) const;

    /// Makes the faces of one solid, each with the facets that lie on it. `geomFaceIds` is by the faces' own ids.
    void addFacesOfSolid(const MeshOnGeometry& mesh, const MeshRegion& region,
                         absl::flat_hash_map<int, int>& geomFaceIds);

    /// The corner nodes of the entity's mesh; of several meshes, the last that is among the `candidates`.
    NVKSequence<u64> getGeomRefNodeIds(const absl::flat_hash_set<CAEData::IMesh>& candidates, int geomEntityId) const;

    /// Puts the nodes in the order of the element edges among them, if those form one chain. True for a ring.
    bool sortNodeListByContinuous(NVKSequence<u64>& nodes) const;

    /// Puts the nodes of an edge's two vertexes at the right ends of its inner nodes.
    void combineEdgeNodes(NVKSequence<u64>& nodes, int geomEdgeId, u64 firstVertexNode, u64 secondVertexNode) const;

    /// Whether the element lies strictly nearer to the first face than to the other.
    bool isElementOnHRLFace(int geomFaceId, int otherGeomFaceId, u64 elementId) const;

    // ---- Edges and vertexes (edges/) --------------------------------------------------------------------------------

    /// Identifies a mesh of lines, which has only edges and vertexes.
    NVKResult_24_8 identify1DMeshBasicTopology(const CAEData::IMeshBody& meshBody, const GeomIdentifiedOption& request);
    void createEdgesAlongLines();

    /// Shows where the body's other meshes are joined to this one: splits the faces where shells lie on part of them,
    /// and appends an edge to `pending` for each run of beams along element edges.
    void identifySharedNodes(const CAEData::IMeshBody& meshBody, NVKIGeometryMeshEdges& pending);
    void splitFacesBySharedShells(const CAEData::IMeshSequence& shells);
    NVKIGeometryMeshEdges edgesAlongSharedBeams(const CAEData::IMeshSequence& beamMeshes);

    /// Each records which elements of another mesh coincide with what of this one, and answers the latter.
    NVKSequence<u64> matchShellMesh(const CAEData::IMesh& shell);
    GeometryElementEdges matchBeamMesh(const CAEData::IMesh& beams);

    /// Gives every face edges of its own along its border, cut at its corners, and appends them to `m_edges`.
    void traverseEdges();
    void traverseEdgesOf(const MeshFace& face, NVKIGeometryMeshEdges& edges);

    /// A stretch of a face's outline that no longer crosses itself, before it is cut at the face's corners.
    struct OutlinePart {
        NVKSequence<u64> nodes;
        /// The id of the edge that it is if it stays whole.
        int id = 0;
        bool closed = false;
    };
    /// A face's outline has a part or two as a rule.
    using OutlineParts = absl::InlinedVector<OutlinePart, 4>;

    /// Cuts the `loops` of one outline where they cross themselves, as `splitEdgeBySelfCross` cuts their edges, and
    /// in its order. A loop keeps the id after `idBeforeLoops` that its place gives; the pieces take new ids.
    OutlineParts uncrossedParts(const NVKUInt64SequenceSequence& loops, int idBeforeLoops);

    /// Cuts the `parts` at the corners of `face`, makes the edges that stay, and puts them in its loops and in `edges`.
    void attachOutline(const MeshFace& face, const OutlineParts& parts, const BoundaryOwners& owners,
                       NVKIGeometryMeshEdges& edges);

    /// Walks `elementEdges` into loops as `extractCloseEdge` does, and logs a dead end.
    BoundaryLoops walkLoops(GeometryElementEdges& elementEdges, BoundaryOwners& owners);

    /// Uses up `elementEdges` in loops, and with `createEdges` appends a closed edge for each. Answers their number,
    /// or 0 after logging a dead end.
    int extractCloseEdge(GeometryElementEdges& elementEdges, BoundaryOwners& owners, bool createEdges,
                         NVKIGeometryMeshEdges& created);

    // The following splits put the pieces into the faces and into `m_nodeToEdges`, but not into `m_edges`.

    /// Replaces those of `edges` that come to a node twice by their pieces. The list ends up in reverse order.
    void splitEdgeBySelfCross(NVKIGeometryMeshEdges& edges);

    /// Makes neighbouring faces share their edges, so that any two edges meet only at their ends.
    void splitAllEdgesByCommonEdge();

    /// Cuts `edges` where they start or stop running along each other, and makes one of those that coincide.
    void traverseCommonEdge(const NVKIGeometryMeshEdges& edges);
    /// The same for the edges of a work list, which holds their nodes.
    class EdgeWorkList;
    void workThrough(EdgeWorkList& pending);

    /// Does so for two edges with these `common` runs of nodes, and answers the edges that stand for both.
    NVKIGeometryMeshEdges splitCommonEdge(const MeshEdge& first, const MeshEdge& second,
                                          const NVKUInt64SequenceSequence& common);
    void absorbCoincidentEdge(const MeshEdge& kept, const MeshEdge& duplicate);

    /// Cuts `edges` where a face starts or stops running along them. Answers whether it cut any.
    bool splitEdgeByCrossFace(const NVKIGeometryMeshEdges& edges);

    /// Open edges along `chains` take over the faces, flags and attributes of `edge`, unless none can be made.
    NVKIGeometryMeshEdges replaceByPieces(const MeshEdge& edge, const NVKUInt64SequenceSequence& chains);
    void updateNodeIdToEdgeMapAfterSplit(const MeshEdge& edge, const NVKIGeometryMeshEdges& pieces);

    /// Gives each edge to the faces that it runs through without being their child, and splits those that it cuts.
    void updateImprintEdgeTopology(const NVKIGeometryMeshEdges& edges);
    void imprint(const MeshFace& face, const MeshEdge& edge);

    /// Hangs `edge` and the internal edges joined to it into the boundary loop that they meet, or else makes them a
    /// loop of their own.
    void updateInternalStatus(const MeshFace& face, const MeshEdge& edge);

    /// Makes the parents of each edge the faces that border all of it, and puts it into those that lack it.
    void updateEdgeParents(const NVKIGeometryMeshEdges& edges);

    /// Answers the two faces that take the place of `face` if `edge` cuts it, else `face` with its loops rebuilt, and
    /// nothing if it can't work. `splitListedFace` also puts the answer into `m_faces`, and tells if there was one.
    NVKIGeometryMeshFaces splitFaceByEdge(const MeshFace& face, const MeshEdge& edge);
    bool splitListedFace(const MeshFace& face, const MeshEdge& edge);

    /// Splits along each of `edges` that lies in exactly one face.
    void splitFaceWithCrossEdge(const NVKIGeometryMeshEdges& edges);

    /// The elements on the side of the smallest one; and all others, ascending, if there are any.
    NVKUInt64SequenceSequence splitElementsBySeperatrix(const GeometryElementEdges& separatrix,
                                                        const NVKSequence<u64>& elementIds) const;

    /// The `heirs` take over the regions and attributes of `face`, and each the elements that it lists. The face's
    /// children and `m_faces` are left to the caller. `newFacesInPlaceOf` first makes an heir of each group.
    void bequeathFace(const MeshFace& face, const NVKIGeometryMeshFaces& heirs);
    NVKIGeometryMeshFaces newFacesInPlaceOf(const MeshFace& face, const NVKUInt64SequenceSequence& groups);

    /// Moves each child of `face` to those `heirs` that hold it whole, and rebuilds their loops.
    void handChildrenOver(const MeshFace& face, const NVKIGeometryMeshFaces& heirs);

    /// Replaces the loops of `face` by those that `topos` form, unless there are none. An edge inside the face is
    /// marked so; it is walked there and back, and stands twice unless `removeRepeats`. Parents are not touched.
    /// Answers the loops that the face has then.
    NVKSequence<NVKIGeometryMeshTopos> identifyFaceTopo(const MeshFace& face, bool removeRepeats,
                                                        const NVKIGeometryMeshTopos& topos);

    /// The loops that `identifyFaceTopo` would give the face, and nothing changed. Each is a closed walk along the
    /// border of the face cut along its edges: where the border touches itself at a node, it is passed once for each
    /// fan of the face's elements there.
    NVKSequence<NVKIGeometryMeshTopos> walkFaceLoops(const MeshFace& face, bool removeRepeats,
                                                     const NVKIGeometryMeshTopos& topos) const;
    /// As `walkFaceLoops`, and adds to `internalEdges` those that `isInternalEdgeOfFace` holds for, if it is given.
    NVKSequence<NVKIGeometryMeshTopos> walkLoopsOf(const MeshFace& face, bool removeRepeats,
                                                   const NVKIGeometryMeshTopos& topos,
                                                   NVKIGeometryMeshEdges* internalEdges) const;
    /// How many times the loops of `face` pass along `edge`: once on its border, twice inside it, and once for each
    /// sheet of the face where more of them meet along the edge.
    int sidesInFace(const MeshFace& face, const MeshEdge& edge) const;
    /// How many sides the elements of `faces` have along the element edge, as `sidesInFace` counts them.
    int sidesAt(const GeometryElementEdge& elementEdge, std::span<const MeshFace> faces) const;
    /// The sides that `elements` have along the normalized element edge `key`.
    int sidesOf(const GeometryElementEdge& key, std::span<const u64> elements) const;
    /// Whether a face made of `faces` keeps closed loops without `edge`: each element edge along it then lies between
    /// exactly two sides of those faces, and no border, nor a seam where more sheets of the face meet, is left without
    /// an edge.
    bool canGoFrom(const MeshEdge& edge, std::span<const MeshFace> faces) const;
    /// Whether the edges `a` and `b`, which meet at `node`, have as many sides there in each face that both have, so
    /// that an edge made of them is passed as often all along.
    bool haveSameSidesAt(u64 node, const MeshEdge& a, const MeshEdge& b) const;
    /// Whether each face has as many sides at the one element edge as at the other.
    bool haveSameSidesAt(const GeometryElementEdge& a, const GeometryElementEdge& b) const;

    /// Rebuilds `m_vertexes`: the free vertexes of the faces, then one at each node where open edges end. Stops early
    /// when the run is cancelled.
    void traverseVertexs();

    /// An edge, in no list and without links, for each chain that the element edges form.
    NVKIGeometryMeshEdges newEdgesAlong(const GeometryElementEdges& elementEdges);

    /// Each works objects that belong to no topology yet into this one, and empties the list. What is there already
    /// only gains their attributes.
    void createNewEdges(double featureAngle, NVKIGeometryMeshEdges& pending);
    void createNewVertexes(NVKIGeometryMeshVertexes& pending);

    /// The pieces of `chain` between the free vertexes on it, which leave their faces.
    NVKUInt64SequenceSequence cutAtFreeVertexes(const NVKSequence<u64>& chain);

    /// As `addVertex` for those nodes of `wanted` that lie on edges, but cuts each edge only once.
    void addVertexesOnEdges(const NVKIGeometryMeshVertexes& wanted);

    /// Rebuilds `m_edges` from the faces' loops, and adds their free vertexes to `m_vertexes`. Stops early when the run
    /// is cancelled.
    void collectAllEdgesUnderFaces();
    void collectEdgesAndVertexUnderFaces();

    /// Builds `m_nodeToEdges` if it is empty.
    void collectNodeIdToEdgeMap();

    /// Whether two or more elements of `face`, or of any one parent, lie along the first element edge of `edge`.
    bool isInternalEdgeOfFace(const MeshFace& face, const MeshEdge& edge) const;
    /// The elements of `face` along that element edge, each once. Where many faces meet at it, a small face is searched
    /// itself, so that their number costs nothing per face.
    EdgeElementTable::Elements faceElementsAt(const MeshFace& face, const GeometryElementEdge& elementEdge) const;
    /// The first element edge of `chain`, normalized, with the elements of `face` along it; nothing for a chain of
    /// fewer than two nodes. Both how often the loops pass along an edge and whether it lies inside the face go by
    /// them.
    std::optional<std::pair<GeometryElementEdge, EdgeElementTable::Elements>>
    faceElementsAtStartOf(const MeshFace& face, const NVKSequence<u64>& chain) const;
    bool isInternalEdge(const MeshEdge& edge) const;

    /// Stores that answer in the edge. One that is not internal is attached to no loop.
    void renewInternalFlags(const MeshEdge& edge) const;

    /// Whether the face has all nodes of the edge and, if those are just two, an element with both.
    bool isEdgeInFace(const MeshFace& face, const MeshEdge& edge) const;

    /// Whether all nodes of the edge belong to elements that another mesh shares.
    bool isEdgeOnSharedNodes(const MeshEdge& edge);
    bool isElementEdgeOnElements(const GeometryElementEdge& elementEdge, const NVKSequence<u64>& elementIds) const;

    /// The element edges of `edge`, then those of the face's other internal edges.
    GeometryElementEdges getAllInternalElementEdges(const MeshFace& face, const MeshEdge& edge) const;

    /// Appends `edge` and the face's internal edges that are joined to it end to end. If they meet edges that are not
    /// internal, sets `attachEdge` to the last one met and makes the chain start there.
    void getAllConnectedInternalEdges(const MeshFace& face, const MeshEdge& edge, NVKIGeometryMeshEdges& chain,
                                      MeshEdge& attachEdge);

    // ---- Refinement by the mesh kernel (edges/) ---------------------------------------------------------------------

    /// Lets the mesh kernel divide the faces further, and put vertexes at the corners of their edges. A failure leaves
    /// the topology as it was; so does a cancel before the kernel has answered.
    NVKResult_24_8 updateFaceByWQN(double featureAngle, double vertexAngle, bool updateBySize, int identifyOption);

    wqn::MeshRegion kernelRegionOf(const MeshFace& face) const;
    void replaceFaceByKernelParts(const MeshFace& face, std::span<const wqn::MeshRegion> parts,
                                  const wqn::MeshRegionEdgeList& newChains);
    void handChildrenToParts(const MeshFace& face, const NVKIGeometryMeshFaces& parts);
    void renewEdgesAndVertexes();

    /// Cuts the edges of a mesh of lines where they turn by more than the angle. Answers the kernel's last result.
    NVKResult_24_8 updateEdgeByWQN(double vertexAngle);
    void addVertexesAtCorners(const NVKSequence<u64>& nodeIds);

    // ---- Attributes (attributes/) -----------------------------------------------------------------------------------

    /// Node regions with the constraint, point mass or load of each; that may be null.
    using AppliedToNodes = std::vector<std::pair<TAV::ITAVApplicationRegion, TAV::ITAVObject>>;

    /// Carries the kinds of attributes that `request` asks for. Each of the steps below splits the faces that an
    /// attribute covers in part, and leaves the edges and vertexes that it needs pending.
    void identifyAttributes(const CAEData::IMeshBody& meshBody, const GeomIdentifiedOption& request,
                            PendingTopos& pending);
    void identifyThickness(const AttributeSource& source);
    void identifyBehavior(const AttributeSource& source);
    void identifySpan(const AttributeSource& source, PendingTopos& pending);
    void identifyMaterial(const AttributeSource& source, PendingTopos& pending);
    void identifyPressureLoad(const AttributeSource& source);
    void identifyConstraint(const AttributeSource& source, PendingTopos& pending);
    void identifyPointMass(const AttributeSource& source, PendingTopos& pending);
    void identifyEnforceMotion(const AttributeSource& source, PendingTopos& pending);
    void identifyForceMoment(const AttributeSource& source, PendingTopos& pending);
    void identifyLoadRemoteRegions(const AttributeSource& source, TAV::LoadType type, PendingTopos& pending);
    void identifyDirectLoads(const AttributeSource& source, TAV::LoadType type, PendingTopos& pending);
    void identifyNodeRegionsToFaceEdgeVertex(const AppliedToNodes& applied, PendingTopos& pending);
    void identifyNodeTie(const AttributeSource& source, PendingTopos& pending);

    /// Divides the solid regions into connected blocks that have the same materials. A cancelled run keeps the regions.
    void splitRegionByMaterial(const CAEData::IMeshBody& meshBody);
    void splitRegionByAttributes(const AttributeMarks& marks);

    // Putting an attribute down on the mesh. `markElementSet` answers whether the body's elements reach this mesh.
    void markShellProperty(const TAV::ITAVObject& property, const TAV::ITAVAssociation& association,
                           AttributeMarks& marks);
    void markTieSide(const AttributeSource& source, const TAV::ITAVApplicationRegion& region,
                     const TAV::ITAVDiscreteTieContainer& container, const TAV::TieDefinition& tie,
                     AttributeMarks& marks);
    bool markElementSet(const AttributeSource& source, const NVKSequence<u64>& elementIds, u64 key,
                        AttributeMarks& marks) const;
    void markNodeSet(const NVKSequence<u64>& nodeIds, u64 key, AttributeMarks& marks) const;
    bool isEveryElement(const NVKSequence<u64>& elementIds) const;
    void noteCarried(const TAV::ITAVObject& object) { m_identifiedOption.m_wholeBodyAttributes.push_back(object); }

    // From there to the topology.
    void applyMarks(AttributeMarks& marks, PendingTopos& pending);
    void applyMarksToFaces(const AttributeMarks& marks);
    NVKIGeometryMeshFaces splitFaceByMarks(const MeshFace& face, const AttributeMarks& marks);
    NVKIGeometryMeshEdges edgesOfMarks(const AttributeMarks& marks);

    /// The span of another mesh's beams, if they are exactly the ones that `edge` runs along.
    TAV::ITAVBeamSpan findSpanOnEdgeIdentifiedBySharedNode(const MeshEdge& edge);

    /// Has each topology object move its attributes to its geometry, then replaces the associations that this changed.
    void reassociateAttribution();
    void updateAssociation();

    /// These run the commands of the modelling and the finite-element plug-ins, and hand out what undoes them.
    appfw::IURCommand updateBeamSpan(const TAV::ITAVMeshBody& meshBody, bool meshUpdated) const;
    static void updateFEMAssociation(appfw::IURCommand& command);

    /// Whether the rest of a face may fall apart without `covered`: those touch its border or enclose other elements.
    bool needRecalculated(const NVKSequence<u64>& faceElements, const NVKSequence<u64>& covered);

    /// Appends the element edges that an odd number of the elements have, by first node and then by second, and
    /// enters the element of each.
    void getBoundaryElementEdges(const NVKSequence<u64>& elementIds, GeometryElementEdges& boundary,
                                 BoundaryOwners& owners) const;

    // ---- Creation of bodies (create/) -------------------------------------------------------------------------------

    /// What one call of `createFacetBody` works with.
    struct Creation;

    /// Sorts the topology, numbers it, rebuilds the faces' loops, and puts it all into the geometry layer's records.
    void packCreationData(Creation& creation);
    /// Also has the edges forget what they worked out for the last body.
    void sortAndNumberTopology();

    /// Makes the bodies in the geometry layer's part for `m_targetPart`.
    void createBodies(Creation& creation, GeomNURBSCreationResult& nurbsResult);
    void reuseFacetBody(Creation& creation);
    void createFacetBodies(Creation& creation);
    void createNurbsBodies(Creation& creation, GeomNURBSCreationResult& nurbsResult);

    void mapCreatedEntities(const Creation& creation);
    /// The id of the object with that creation index, and the object, or null.
    std::pair<int, MeshTopo> numberedTopo(int creationIndex) const;
    void nameFacetBodies(const Creation& creation) const;
    void reverseEdges(Creation& creation) const;

    /// Moves what was on the mesh to the new bodies, and hands on the objects to generate and to remove.
    void associateCreatedBodies(appfw::IURCommandSeq& commands);
    void addNewMeshBodiesToGenerate() const;

    /// Without the mesh kernel both leave the id as it is.
    static void createInteraction(const wqn::SurfaceMeshData& data, int& interactionId);
    void destroyInteraction(int& interactionId);

    /// Rebuilds `m_element2Mesh`. A node of several meshes counts for the last.
    void fillElementIndexFEMeshRefMap();

    // ---- Edits (edit/) ----------------------------------------------------------------------------------------------

    // Steps of the checks of attributes. `removed` are all the edges that the edit takes away.
    bool isVertexWillBeRemoved(const MeshVertex& vertex, const NVKIGeometryMeshEdges& removed, double angle);
    bool checkEdgeAttributte(const MeshEdge& edge, const NVKIGeometryMeshEdges& removed, AttributeNames& names,
                             double angle);
    bool checkVertexParentAttributte(const MeshVertex& vertex, const NVKIGeometryMeshEdges& removed,
                                     AttributeNames& names);
    bool areFacesAlike(const MeshFace& a, const MeshFace& b) const;
    bool addSpanName(const MeshEdge& edge, AttributeNames& names);

    // Keeping `m_nodeToEdges` and `m_nodeToVertex`. A second vertex on a node only hands its attributes to the first.
    void addEdgeToNodeIdToEdgeMap(const MeshEdge& edge);
    void removeEdgeFromNodeIdToEdgeMap(const MeshEdge& edge);
    void addVertexToMap(const MeshVertex& vertex);

    /// Enters the two lists whole. Here a later vertex replaces an earlier one.
    void indexEdgesAndVertexes();

    /// Drops the mid-side nodes.
    void removeQuadraticNode(NVKSequence<u64>& nodeIds) const;

    /// Whether two chains turn by more than `angle` degrees where they meet. True if one has no element edge.
    bool areTwoMeshEdgesDisconnected(const NVKSequence<u64>& a, const NVKSequence<u64>& b, double angle) const;
    bool turnsSharply(u64 before, u64 node, u64 after, double angle) const;
    bool turnsSharplyAt(const MeshVertex& vertex, const MeshEdge& a, const MeshEdge& b, double angle) const;

    /// Whether an edge along `nodeIds` would close a circle with the border and the internal edges of `face`, and so
    /// may cut it.
    bool canSplitFaceByEdgeNodes(const MeshFace& face, const NVKSequence<u64>& nodeIds) const;

    /// Ends the objects with greater ids and hands those ids out anew. None of them may be linked.
    void discardToposAbove(int id);

    /// Edges that an edit has made and may replace again before it ends. They enter `m_nodeToEdges` only then, so
    /// that joining a long row of edges one by one doesn't index the same nodes over and over.
    using InterimEdges = TopoList<MeshEdge>;
    void indexInterimEdges(const InterimEdges& interim);

    /// Takes an edge out of the lists and off its vertexes, and with it the vertexes that had no other parent.
    void dropEdge(const MeshEdge& edge, InterimEdges& interim);
    void dropVertex(const MeshVertex& vertex);

    /// Renews the loops of a face, and the flags that say how its edges lie in their faces.
    void rebuildLoopsAndFlags(const MeshFace& face);

    // Adding vertexes. The first two answer null if the vertex found no place.
    MeshVertex addFreeVertex(u64 nodeId);
    MeshVertex addEdgeVertex(u64 nodeId);
    bool putVertexOnEdges(const MeshVertex& vertex);

    // Adding edges.
    NVKUInt64SequenceSequence piecesOfNewEdge(NVKSequence<u64> chain, double angle) const;
    MeshFace faceUnder(const NVKSequence<u64>& chain) const;
    bool canTakeEdge(const MeshFace& face, const NVKSequence<u64>& chain) const;
    void cutEdgesAtEnds(const NVKSequence<u64>& chain);
    void renewReplacedEdges(NVKIGeometryMeshEdges& edges, std::size_t first) const;

    /// The normalized element edges of all edges that pass through one of the nodes.
    absl::flat_hash_set<GeometryElementEdge> elementEdgesOfEdgesAt(const NVKSequence<u64>& nodeIds) const;

    /// What a new edge in a face brings with it: no ends for a ring, and no parts if the face stays whole.
    struct FaceCut {
        MeshEdge edge;
        NVKIGeometryMeshVertexes ends;
        NVKIGeometryMeshFaces parts;
    };
    std::optional<FaceCut> newObjectsOfCut(const MeshFace& face, const NVKSequence<u64>& chain);
    NVKUInt64SequenceSequence elementsOnEitherSide(const MeshFace& face, const NVKSequence<u64>& chain) const;
    void replaceFaceWithParts(const MeshFace& face, const NVKIGeometryMeshFaces& parts);
    void cutEdgesWherePartsLeave(const MeshFace& face, const NVKIGeometryMeshFaces& parts);
    bool bordersFace(const MeshEdge& edge, const MeshFace& face) const;

    // Removing edges and vertexes, and merging faces.
    class FaceMerge;
    NVKResult_24_8 checkMerge(const MeshFace& a, const MeshFace& b);
    /// The edges between the two faces that a merge of them takes away: those that have just the two faces, and that
    /// the merged face can do without (`canGoFrom`).
    NVKIGeometryMeshEdges edgesToDropOnMerge(const MeshFace& a, const MeshFace& b) const;
    /// Whether a face made of `a` and `b`, without the edges `dropped`, keeps its loops closed walks: where both have
    /// elements at an element edge, the sheets of the one add to those of the other, and there an edge has to lie
    /// wherever an odd number of them meet, as the border passes there, and each edge has to have as many sides all
    /// along. `dropped` have two sides all along (`canGoFrom`); `interim` are edges of the edit that `m_nodeToEdges`
    /// doesn't know yet.
    bool canJoin(const MeshFace& a, const MeshFace& b, const NVKIGeometryMeshEdges& dropped,
                 const InterimEdges& interim) const;
    NVKResult_24_8 joinFacesAcross(const MeshEdge& edge, const MeshFace& a, const MeshFace& b);
    NVKResult_24_8 removeVertex(u64 nodeId, InterimEdges& interim);
    NVKResult_24_8 joinEdgesAt(const MeshVertex& vertex, const MeshEdge& a, const MeshEdge& b, InterimEdges& interim);

    /// Makes `heir` take the place of `face` in all links, lists and indexes. Its own element list and the order of
    /// its loops are left to the caller.
    void absorbFace(const MeshFace& heir, const MeshFace& face);

    /// The two edges of `vertex` if it has just those, they have the same faces, as many sides in each, and they turn
    /// by at most `angle`.
    std::optional<std::pair<MeshEdge, MeshEdge>> edgesRunningThrough(const MeshVertex& vertex, double angle) const;

    // ---- Snapshots (snapshot/) --------------------------------------------------------------------------------------

    /// Empties the lists of the topology and the indexes into it.
    void forgetTopology();

    /// Fills the four lists with empty objects for the records that fit the mesh.
    void createScriptedObjects(GeomFacetBodyResolveData& data);

    /// Makes the objects of the four lists, and no others, known by their ids, hands each its record
    /// and indexes them.
    void applyRecords(const GeomFacetBodyResolveData& data);

    // ---- Queries (query/) -------------------------------------------------------------------------------------------

    /// The live object with that id, or null.
    MeshRegion getRegion(int id) const { return m_regions.find(id); }
    MeshFace getFace(int id) const { return m_faces.find(id); }
    MeshEdge getEdge(int id) const { return m_edges.find(id); }
    MeshVertex getVertex(int id) const { return m_vertexes.find(id); }

    /// The edges through a node as `m_nodeToEdges` has them. A copy, so the caller may change the topology.
    EdgesAtNode edgesAt(u64 nodeId) const;

    /// The edge that has this element edge, as `m_nodeToEdges` knows it, or null.
    MeshEdge edgeAlong(const GeometryElementEdge& elementEdge) const;

    /// The ids of the faces that have an element at `edge`, ascending.
    absl::InlinedVector<int, 2> faceIdsAt(const GeometryElementEdge& edge) const;

    /// The faces that border the whole of `edge`, in the order of their ids.
    NVKIGeometryMeshFaces getFacesContainEdgeNode(const MeshEdge& edge) const;

    bool isElementOnFace(u64 elementId, int faceId) const { return m_elementToFace[elementId] == faceId; }
    bool isFaceOnSharedElements(const MeshFace& face) const;
    bool isQuadraticMeshMidNode(u64 nodeId) const;

    /// Whether two elements have a corner in common.
    bool isElementShared(u64 first, u64 second) const;

    /// Whether two elements along an edge have the same corners.
    bool hasDuplicatedElements() const;

    /// Each once, in the direction of the first element that has it.
    GeometryElementEdges getElementEdgesByNode(u64 nodeId) const;

    /// The largest element that has all these corners, or 0.
    u64 getSharedElementIdByNodeIds(std::span<const u64> nodeIds) const;

    /// The element edges whose ends are in both lists, once for each element that has them, in its direction.
    GeometryElementEdges getSharedElementEdges(const NVKSequence<u64>& nodesA, const NVKSequence<u64>& nodesB) const;

    /// The elements whose corners are all among `nodes`, or in both lists, ascending.
    NVKSequence<u64> elementsOnNodes(const IdIndex& nodes) const;
    NVKSequence<u64> getSharedElements(const NVKSequence<u64>& nodesA, const NVKSequence<u64>& nodesB) const;

    /// An element with its neighbours, ascending: at those element edges, at its corners, at its element edges but
    /// those of `separatrix`, and at the faces of a solid element. To walk a whole group use `m_edgeToElements`.
    NVKSequence<u64> getSharedElementByElementEdges(std::span<const GeometryElementEdge> edges) const;
    NVKSequence<u64> getSharedElementsByElementId(u64 elementId) const;
    NVKSequence<u64> getSharedElementsWithSeparatrix(u64 elementId, const GeometryElementEdges& separatrix) const;
    NVKSequence<u64> getSharedElementIdsByElementFace(u64 solidElementId) const;

    /// Takes an element and its neighbours across element edges out of `pool`, and answers the neighbours taken.
    NVKSequence<u64> getSharedElements(u64 elementId, absl::flat_hash_set<u64>& pool) const;

    /// Turns the record's element and node ids into display indices. One that has none stays.
    void translateIdsToIndices(ddm::Display3DElementEdge& record) const;

    static CAEData::IPart getPartByMeshBody(const CAEData::IMeshBody& meshBody);

    // ---- Members: the mesh, read once for each identification -------------------------------------------------------

    /// The corners of each element, by ascending id.
    IdTable m_elementToNodes;
    /// The corners and then the mid-side nodes of the same elements. Empty unless some element is quadratic.
    IdTable m_elementToAllNodes;
    /// The elements at each corner node, both ascending. A mid-side node is no key.
    IdTable m_nodeToElements;
    ElementEdgeTable m_elementToElementEdges;
    EdgeElementTable m_edgeToElements;
    MidNodeTable m_edgeToMidNode;
    /// By ascending id, mid-side nodes included.
    NodeLocations m_nodeLocations;
    /// Shares the arrays of `m_elementToNodes` and `m_nodeLocations`.
    wqn::SurfaceMeshData m_surfaceMeshData;

    // Of a solid mesh: where each facet comes from, and the faces of the solid elements, numbered from 0.
    FlatMap<Geom3DShellElement> m_elementToShellElement;
    FlatTable<std::uint32_t> m_elementToElementFaces;
    FlatRows<u64> m_elementFaceToElements;

    FlatMap<std::uint32_t> m_nodeToDisplayIndex;
    FlatMap<u64> m_displayIndexToNode;
    FlatMap<GeomElementFace> m_elementToDisplayIndex;
    /// By `GeomElementFace::key`.
    FlatMap<u64> m_displayIndexToElement;
    Element2Mesh m_element2Mesh;

    // Where the body's other meshes coincide with this one.
    absl::flat_hash_map<u64, u64> m_surfaceElementToLocal;
    absl::flat_hash_map<u64, u64> m_localElementToSurface;
    absl::flat_hash_map<u64, GeometryElementEdge> m_curveElementToElementEdge;
    /// For a mesh of lines it holds that mesh's own elements.
    absl::btree_map<GeometryElementEdge, u64, GeometryElementEdgeCompare> m_elementEdgeToCurveElement;
    /// The nodes of those elements, gathered on first use.
    absl::flat_hash_set<u64> m_sharedNodes;

    // ---- Members: the topology --------------------------------------------------------------------------------------

    /// The last id that was handed out, to an object of whichever kind.
    int m_topoIdCounter = 0;
    TopoList<MeshRegion> m_regions;
    TopoList<MeshFace> m_faces;
    TopoList<MeshEdge> m_edges;
    TopoList<MeshVertex> m_vertexes;

    ElementFaceMap m_elementToFace;
    /// Built on first use and kept up from then on. No entry is empty.
    IdMap<u64, EdgesAtNode> m_nodeToEdges;
    IdMap<u64, MeshVertex> m_nodeToVertex;

    /// Objects by ascending id, also those that edits have replaced. New ones are entered while `m_bTracking` is set.
    std::vector<std::pair<int, MeshTopo>> m_trackedNewTopos;
    bool m_bTracking = false;

    /// While an identification runs: the position of its last report, whether a poll saw the user cancel, and the
    /// steps left until the next poll.
    struct CancelPoll {
        bool active = false;
        bool cancelled = false;
        double position = 0;
        std::size_t stepsLeft = 0;
    } m_cancelPoll;

    /// Whether the host has refused a topology object since the last `clear`.
    bool m_bTopoRefused = false;

    // ---- Members: the request and the bodies ------------------------------------------------------------------------

    CAEData::EntityReference m_cacheTarget;
    TAV::ITAVMeshBody m_sourceMeshBody;
    GeomIdentifiedOption m_identifiedOption;
    int m_interactionId = noInteraction;
    /// For a linear mesh this is the same interaction.
    int m_analyticalFaceInteractionId = noInteraction;

    TAV::ITAVPart m_targetPart;
    NVKSequence<int> m_facetBodies;
    NVKSequence<int> m_nurbsBodies;
    absl::btree_map<int, MeshTopo> m_vtkIdToTopo;
    IdMap<int, int> m_topoIdToVtkId;
    TAV::ITAVObjectSequence m_objectsToRemove;
    TAV::ITAVObjectSequence m_objectsToGenerate;

    // What the attributes have become on the new bodies. The keys are associations, and beam spans for the last.
    template <class Value>
    using ByObject = absl::btree_map<TAV::ITAVObject, Value, TAVCompare>;
    ByObject<GeomFacetAssociationElements> m_associationToRestElements;
    ByObject<NVKSequence<TAV::ITAVAssociation>> m_materialAssociations;
    ByObject<NVKSequence<TAV::ITAVGeometry>> m_associationToGeometries;
    ByObject<NVKSequence<int>> m_spanToEdges;

    UnicodeString m_defaultBodyName;
    bool m_bAssociateMesh = true;
    bool m_bAutoSmooth = true;
    bool m_bQuickChecked = false;
    int m_quickCheckStatus = 0;
};

} // namespace kyt::lumo::plugin::geometry
