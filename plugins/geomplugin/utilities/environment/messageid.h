#pragma once

#include <cstdint>

namespace kyt::lumo::plugin::geometry {
namespace catalogue {

/// The messages that the library raises. Their texts are in the application's catalogue.
///
/// It converts to `int`, in which the other plug-ins pass the ids of their own messages to the same operations.
enum MessageId : std::int32_t {
    TransformEntityName = 60941,

    /// Parameters: a text, the source line, the source file.
    InternalWarning = 80001,
    InvalidArgument = 80003,

    /// Parameter: the dotted name.
    ServiceUnavailable = 80004,
    AtMouseInstructionUnavailable = 82003,
    FileAlreadyImported = 84039,
    DisplayManagerUnavailable = 85009,
    FacetModeEntered = 85074,
    QueryToolUnavailable = 87007,

    // Failures of the geometry layer.
    InvalidGeometry = 85045,
    SelfIntersectingGeometry = 85046,
    GeometryOperationFailed = 85048,
    ImportFileUnreadable = 139029,
    ImportFormatUnsupported = 139030,
    ImportFileEmpty = 139032,
    ImportVersionUnsupported = 139038,
    GeneralGeometryError = 162204,

    /// Parameters: the function and the exception's text, or one sentence with both.
    GeometryLayerException = 87033,
    GeometryKernelFailure = 87042,
    GeometryKernelFailureTitle = 87043,
    GeometryKernelFailureAdvice = 87044,
    GeometryKernelFailureButton = 87045,
    GeometryOperationInterrupted = 87050,

    // The question before face pairs are changed.
    FacePairDialogTitle = 87046,
    FacePairDialogQuestion = 87047,
    FacePairDialogContinue = 87048,
    FacePairDialogCancel = 87049,

    FacetBodyUndoHeader = 90202,

    /// A session, a viewport or another object that the operation works through is missing.
    RequiredObjectMissing = 152001,
    ImportInstanceMissing = 160004,

    // The identification of a mesh's topology.
    NothingIdentified = 183006,
    ShellNodesWithoutLocation = 183009,
    IdentificationCancelled = 183010,
    MeshNotOnFacetBody = 183011,
    MeshDiffersFromGeometry = 183012,
    CollectingMeshData = 183413,
    IdentifyingAttributes = 183414,
    IdentifyingFaces = 183415,
    RefiningFacesBySize = 183416,
    IdentificationFinished = 183417,
    ReadingAssociatedGeometry = 183451,
    IdentifyingFromGeometry = 183452,

    // Edits of the topology.
    EdgeBordersSharedFace = 183434,
    VertexBetweenSharedAndUnsharedEdges = 183435,
    MergeOfSharedAndUnsharedFaces = 183436,

    // The creation of bodies.
    SourceMeshDeleted = 183617,
    MeshHasDuplicatedElements = 183621,
    FacetBodyNotSolid = 183624,
    FacetBodyAlreadyExists = 183625,
};

} // namespace catalogue

using catalogue::MessageId;

} // namespace kyt::lumo::plugin::geometry
