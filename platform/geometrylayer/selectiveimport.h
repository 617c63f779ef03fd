#pragma once

#include "platform/kernel/result.h"
#include "platform/kernel/smartpointer.h"

namespace kyt::lumo::hrl {

/// How the layer reads a CAD file.
struct HRLImportOption {
    bool generalBodies = false;
    bool solidBodies = false;
    bool faces = false;
    bool edges = false;
    bool vertexes = false;
    bool datumPlanes = false;
    bool attributes = false;
    bool hiddenGeometry = false;

    UnicodeString cacheFolder;
    std::uint64_t maxCacheBytes = 0;
    bool useCache = false;

    bool multipleInstances = false;
    bool printTree = false;
    bool coordinateSystems = false;

    friend bool operator==(const HRLImportOption&, const HRLImportOption&) = default;
};

enum class HRLMBNodeImportSelectType : std::int32_t {
    NotSelected = 0,
    Selected = 1,
    PartlySelected = 2, ///< Some of the leaves below the node are selected, but not all.
};

/// How a node differs from what the session has imported of its file.
enum class HRLNodeImportStatus : std::int32_t { Unchanged = 0, Changed = 1, New = 2 };

using HRLHierarchyIndexList = NVKSequence<std::int32_t>;

/// One CAD file as a tree, of which some parts are to be imported. The leaves are parts, the other nodes assemblies.
///
/// Nodes are numbered from 1. Every operation on a node fails for any other index, and leaves its answer alone.
class NVKIHRLSelectiveImportManagerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.hrl.NVKIHRLSelectiveImportManager";

    /// A fresh load disregards earlier imports of the file, and so finds every node new.
    virtual void setLoadMode(bool fresh) = 0;

    /// Folders are separated by "\". A failed load leaves no nodes.
    virtual NVKResult_24_8 loadFile(const UnicodeString& path, const HRLImportOption& option) = 0;

    virtual NVKResult_24_8 getRootNode(std::int32_t& index) const = 0;
    virtual NVKResult_24_8 getChildNodes(std::int32_t index, HRLHierarchyIndexList& children) const = 0;

    /// An identifier is the node's path in the tree, such as "/Gearbox/Shaft".
    virtual NVKResult_24_8 getNodeIdentifier(std::int32_t index, UnicodeString& identifier) const = 0;
    virtual NVKResult_24_8 findNode(const UnicodeString& identifier, std::int32_t& index) const = 0;

    virtual NVKResult_24_8 getNodeName(std::int32_t index, UnicodeString& name) const = 0;

    /// The file that holds the node, written as `loadFile` takes it.
    virtual NVKResult_24_8 getNodeFilePath(std::int32_t index, UnicodeString& path) const = 0;
    virtual NVKResult_24_8 getNodeImportStatus(std::int32_t index, HRLNodeImportStatus& status) const = 0;

    virtual NVKResult_24_8 getNodeState(std::int32_t index, HRLMBNodeImportSelectType& state) const = 0;
    virtual NVKResult_24_8 setNodeState(std::int32_t index, HRLMBNodeImportSelectType state) = 0;

    /// Makes a part of the session for each selected leaf.
    virtual NVKResult_24_8 importSelectedNodes() = 0;

    /// The part that the last import made for the node, or 0.
    virtual NVKResult_24_8 getNodePartId(std::int32_t index, std::int32_t& partId) const = 0;
};
using NVKIHRLSelectiveImportManager = NVKSmartPointer<NVKIHRLSelectiveImportManagerInterface>;

} // namespace kyt::lumo::hrl
