#pragma once

#include "platform/geometrylayer/hrltypes.h"
#include "platform/kernel/result.h"
#include "platform/objectmodel/ties.h"
#include "plugins/geomplugin/utilities/export.h"

#include <absl/container/flat_hash_set.h>

#include <map>

namespace kyt::lumo::plugin::geometry {

/// Keeps the object model's mirror of the geometry layer's ties: a tie object for each tie and each vertex association,
/// and an adapter under an interaction for each tie.
///
/// What is missing, be it a service, the model or an entity, gives the empty answer and no message. For one thread.
class GEOMUTIL_EXPORT GeomTieHelper {
public:
    static GeomTieHelper& instance();

    /// A switch and a value that are kept for the plug-in. No operation here reads them.
    bool canUpdateTie() const { return m_updateTieEnable; }
    void setUpdateTieEnable(bool enable) { m_updateTieEnable = enable; }
    static double getDefaultSearchDistance() { return 0.0001; }

    // Looking up.

    /// While this is on, the model is searched once for ties and once for adapters, and later look-ups see only those
    /// and what this helper makes. While it is off, every look-up searches. Each call forgets what was found.
    void setLocalGeomTieQuery(bool local);

    /// Appends the adapter, and answers whether `adapters` holds any. Of several, one of the model comes before one of
    /// a part, and an earlier part before a later one. An adapter without a persistent id gets that of its tie.
    bool findTieAdapterByPersistId(const std::string& persistId, TAV::ITAVGeomTieConnectorRepSequence& adapters);
    bool findTieAdapterByTieId(int tieId, TAV::ITAVGeomTieConnectorRep& adapter);

    /// Null if no living tie object has that persistent id.
    TAV::ITAVGeomTie getGeomTie(const std::string& persistId);

    /// Reports on the standard error stream each tie object that no living adapter refers to. False without a model.
    bool getAllTAVTieObject();

    // Updating.

    /// Starts a new edit. Within one edit each tie object is written once.
    void resetUpdatedGeomTies() { m_updatedGeomTies.clear(); }

    /// Makes the mirror of a tie right, except during an undo or a redo. `parent` becomes what the tied parts have in
    /// common. A null `adapter` becomes a new one there, and `name` the name that it got. The tied edges, whole or in
    /// part, are appended to `edgeIds`.
    void updateTieAdapterPair(int tieId, UnicodeString& name, TAV::ITAVGeomTieConnectorRep& adapter,
                              TAV::ITAVObject& parent, hrl::HRLLongList& edgeIds);

    /// Makes an adapter without a tie, except during an undo or a redo that the object model tracks.
    static NVKResult_24_8 createITAVGeomTieConnectorRep(const TAV::ITAVObject& parent,
                                                        const TAV::ITAVInstance& instance,
                                                        const TAV::ITAVInstanceSequence& instances, bool samePart,
                                                        UnicodeString& name, TAV::ITAVGeomTieConnectorRep& adapter);

    /// Makes the tie object of a vertex association right, and hands it out.
    void updateVertexAssoGeomTie(int vertexAssociationId, TAV::ITAVGeomTie& tie);

    /// Takes the instances of the adapter's ties anew from their geometries.
    void updateGeomTieInstance(const TAV::ITAVGeomTieConnectorRep& adapter);

    /// Appends the tie objects that may be deleted with the adapter, and has them let go of what they refer to: its
    /// tie, and those vertex ties that the geometry layer no longer has.
    void getTieCanBeDeleteGeomTies(const TAV::ITAVGeomTieConnectorRep& adapter, TAV::ITAVObjectSequence& ties);

    // Geometry and parents.

    /// For an edge, a vertex, a sub-edge or a sub-vertex; for another entity `geometry` stays. A sub-edge gets its
    /// geometry together with all others of its edge or face. The edge, if there is one, is appended to `edgeIds`.
    void getITAVGeometryAndPartInstance(int id, TAV::ITAVGeometry& geometry, TAV::ITAVInstance& instance,
                                        hrl::HRLLongList& edgeIds);

    /// The first instance of the part that holds the geometry.
    TAV::ITAVInstance getPartInstance(const TAV::ITAVGeometry& geometry);

    /// The part if all of the tie lies in one instance of it (`samePart`), else the nearest object above all of the
    /// tie's instances, which may be the root (`atRoot`). A null tie leaves the flags alone.
    TAV::ITAVObject getCommonParent(const TAV::ITAVGeomTie& tie, bool& atRoot, bool& samePart);
    TAV::ITAVObject getCommonParent(const TAV::ITAVGeomTieConnectorRep& adapter, bool& atRoot, bool& samePart);

    /// The same for the parts in which the geometry layer has the tie's geometries now.
    TAV::ITAVObject getCommonParentAccHRLPart(const TAV::ITAVGeomTie& tie, bool& atRoot, bool& samePart);
    TAV::ITAVObject getCommonParentAccHRLPart(const TAV::ITAVGeomTieConnectorRep& adapter, bool& atRoot,
                                              bool& samePart);

    /// `common` becomes `a` if the two are one, else the nearest of `a` and the objects above it that is above `b`.
    /// It may be `a` itself. Mind that the flags are in the other order than above.
    void getSameParentTAVObject(const TAV::ITAVObject& a, const TAV::ITAVObject& b, TAV::ITAVObject& common,
                                bool& samePart, bool& atRoot);

    /// False if either is null.
    static bool isEqualITAVObject(const TAV::ITAVObject& a, const TAV::ITAVObject& b);

    /// Appends the bodies that the ties join, each once, by ascending id.
    void getTieInvolvedBodies(const CAEData::EntityReferenceSequence& ties, CAEData::EntityReferenceSequence& bodies);

private:
    /// The geometries of the entities that a tie joins, and the part instance of each.
    struct TiedGeometry {
        TAV::ITAVGeometrySequence geometries;
        TAV::ITAVInstanceSequence instances;
    };

    /// Appends the entity to `tied`, and answers whether it has a geometry.
    bool addTiedEntity(int id, TiedGeometry& tied, hrl::HRLLongList& edgeIds);
    void updateVertexTies(const hrl::HRLLongList& associations, const TAV::ITAVGeomTieConnectorRep& adapter);

    // These two do nothing during an undo or a redo that the object model tracks.

    static TAV::ITAVGeomTie createGeomTie();
    void updateGeomTieContent(const TAV::ITAVGeomTie& tie, const std::string& persistId, const TiedGeometry& tied);

    /// Finds the geometry of an entity by its persistent id, or else makes it in that body.
    static TAV::ITAVGeometry createITAVGeometry(int bodyId, int entityId);

    TAV::ITAVObject commonParentOf(TAV::ITAVObject first, const TAV::ITAVInstanceSequence& others, bool& atRoot,
                                   bool& samePart);

    bool m_updateTieEnable = true;
    absl::flat_hash_set<std::string> m_updatedGeomTies;
    bool m_localGeomTieQuery = false;

    // By persistent id. A cache counts as complete as soon as it holds an entry.
    std::map<std::string, TAV::ITAVGeomTie> m_geomTieCache;
    std::map<std::string, TAV::ITAVGeomTieConnectorRep> m_tieAdapterCache;
};

} // namespace kyt::lumo::plugin::geometry
