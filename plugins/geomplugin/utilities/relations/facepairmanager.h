#pragma once

#include "platform/kernel/result.h"
#include "platform/objectmodel/association.h"
#include "platform/objectmodel/facepairs.h"
#include "plugins/geomplugin/utilities/export.h"

#include <absl/container/flat_hash_set.h>

#include <map>

namespace kyt::lumo::plugin::geometry {

/// One thickness face pair, by ids that outlive an undo. Written back with an empty side, it removes its pair.
struct ThincknessFacePairData {
    /// The persistent id of the sheet face.
    std::string key = {};
    CAEData::GUIDDATA collectionGuid = {};
    NVKSequence<std::string> firstFaceIds = {};
    NVKSequence<std::string> secondFaceIds = {};
    NVKSequence<CAEData::GUIDDATA> bodyGuids = {};

    friend bool operator==(const ThincknessFacePairData&, const ThincknessFacePairData&) = default;
};

class ThincknessFacePairDataList : public NVKSequence<ThincknessFacePairData> {
public:
    using NVKSequence::NVKSequence;
};

/// What one edit did to the face pairs.
struct FacePairUndoRedoItem {
    /// The edit's position on the undo stack.
    long long key = 0;
    ThincknessFacePairDataList before;
    ThincknessFacePairDataList after;
};

/// Keeps the thickness face pairs of shell sections in step with geometry edits, and with their undo and redo.
///
/// The caller packages the pairs on the faces that it is about to change, edits, stores the two lists under the edit's
/// position on the undo stack, and has one of them written back on undo and on redo. Faces go by their persistent ids.
/// Without a model or a session the operations do nothing, or answer false. For one thread.
class GEOMUTIL_EXPORT FacePairManager {
public:
    enum ThincknessFacePairDataType : int { Before = 0, After = 1 };

    static FacePairManager& instance();

    // Undo and redo.

    /// `before` becomes the pairs that have one of the faces on a side, each once, and `after` the same pairs without
    /// those faces. A side that has become the shorter one is padded with its last face.
    void packageThicknessData(const NVKSequence<std::string>& faceIds, ThincknessFacePairDataList& before,
                              ThincknessFacePairDataList& after);

    /// Stores the lists under `key`, in place of any that it has. A key below 1 is ignored.
    void packageThicknessData(long long key, const ThincknessFacePairDataList& before,
                              const ThincknessFacePairDataList& after);

    /// Writes back one of the lists that are stored under `key`.
    void updateThicknessData(const long long& key, ThincknessFacePairDataType type);

    /// Writes each record into its collection, as far as that lets it.
    void updateThicknessData(const ThincknessFacePairDataList& records);

    /// Follows the undo stack as it loses `count` entries at its bottom.
    void removeTrashesFromUndoStackBottom(int count);
    void clearFacePairUndoRedoData() { m_undoItems.clear(); }

    // Queries.

    /// Whether the face is on a side of a pair whose sheet face has an association. What is found out about a body is
    /// kept until a query comes whose `indexInBatch` is 0.
    bool hasThicknessFacePairOnSolidBody(const std::string& faceId, unsigned long long indexInBatch);

    /// Whether the face is the key of a pair of one of its shell sections.
    bool hasThicknessFacePairOnSheetBody(const std::string& faceId);

    /// Enters the pair that `face` is the key of under the face's entity id, unless that is among `handledIds`, which
    /// it joins. False if the collection raises, and while changes are ignored, which also empties `handledIds`.
    bool getRefThicknessFacesInRegion(const TAV::ITAVGeometry& face, NVKSequence<int>& handledIds,
                                      std::map<int, ThincknessFacePairData>& pairs);
    void ignoreFacePairChange(bool ignore) { m_ignoreChange = ignore; }

    bool hasSectionInModel();
    bool HRLCheckSolidBodyHaveBigChange();

    // Edits. Both write at once, and append what their undo and redo need to the two lists: the pair as the collection
    // held it, or a record without faces where it held none, and the pair as it holds it now.

    /// Adds the faces of `source` to the pair of a sheet face, in front of its own; the face gets a pair if it has
    /// none. A side that has become the shorter one is padded with its first face.
    void mergeFacePair(int, const ThincknessFacePairData& source, int targetFaceId, ThincknessFacePairDataList& before,
                       ThincknessFacePairDataList& after);
    void removeFacePair(int, const ThincknessFacePairData& record, ThincknessFacePairDataList& before,
                        ThincknessFacePairDataList& after);

    /// Asks the user whether an operation may delete face pairs, if it has changed a solid much or with `force`.
    /// A refusal makes `result` and the status the generic failure. Nobody is asked about a failed operation, nor while
    /// a macro waits.
    void checkWhetherDeleteFacePairGroup(NVKResult_24_8& result, bool force);

    /// Hands out the status and resets it to success.
    void getStatus(NVKResult_24_8& status) { status = std::exchange(m_status, success()); }

protected:
    FacePairManager() = default;

private:
    using FaceIdSet = absl::flat_hash_set<std::string>;

    /// An index beside the list of handled ids, which the caller owns and hands in again with each face of a region.
    class HandledIdIndex {
    public:
        bool contains(const NVKSequence<int>& ids, int id);
        void append(NVKSequence<int>& ids, int id);

    private:
        void follow(const NVKSequence<int>& ids);

        /// Shares its elements with the caller's list for just as long as the caller doesn't write to that.
        NVKSequence<int> m_indexed;
        absl::flat_hash_set<int> m_ids;
    };

    /// `pair` without those faces.
    static ThincknessFacePairData packageThicknessData(const ThincknessFacePairData& pair, const FaceIdSet& removed);

    /// Merges `source` into `target`. True if it brought nothing new.
    static bool packageThicknessData(const ThincknessFacePairData& source, ThincknessFacePairData& target);

    static ThincknessFacePairData recordOf(const TAV::FacePair& pair, const TAV::ITAVFacePairsCollection& collection);
    static TAV::FacePair pairOf(const ThincknessFacePairData& record);

    static TAV::ITAVModel getTAVModel();
    static TAV::ITAVObject wrapTAVObjByGUID(const CAEData::GUIDDATA& guid);

    /// Empty for an id that names no face.
    static std::string getParentBodyPersistId(const std::string& faceId);

    /// Both are null or empty for a body that can't be found.
    static TAV::ITAVGeomBody findBody(const TAV::ITAVModel& model, const std::string& bodyId);
    static NVKSequence<TAV::ITAVFacePairsCollection> collectionsOf(const TAV::ITAVGeomBody& body);

    static FaceIdSet facesInUse(const TAV::ITAVModel& model, const TAV::ITAVGeomBody& body);

    /// The first shell section that a living association puts on the face.
    static bool getShellSecionForId(const TAV::ITAVGeometry& face, TAV::ITAVShellSectionProperty& section);
    static bool getShellSecionForId(int faceId, TAV::ITAVShellSectionProperty& section);

    /// True if the user refuses.
    static bool showDialog();

    NVKResult_24_8 m_status;
    NVKSequence<FacePairUndoRedoItem> m_undoItems;
    bool m_ignoreChange = false;
    std::map<std::string, FaceIdSet> m_facesInUseByBody;
    HandledIdIndex m_handledIds;
};

} // namespace kyt::lumo::plugin::geometry
