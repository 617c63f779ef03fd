#include "framework/appframe/pluginsupport/helpers/usernotificationtemplateimplbase.h"
#include "plugins/geomplugin/utilities/environment/geomdialog.h"
#include "plugins/geomplugin/utilities/environment/geomlocalization.h"
#include "plugins/geomplugin/utilities/environment/messageid.h"
#include "plugins/geomplugin/utilities/history/geommacrorecord.h"
#include "plugins/geomplugin/utilities/relations/facepairmanager.h"
#include "plugins/geomplugin/utilities/relations/modelaccess.h"

namespace kyt::lumo::plugin::geometry {

using namespace relations;

namespace {

/// The record that removes the pair of `record` when it is written back.
ThincknessFacePairData absenceOf(const ThincknessFacePairData& record) {
    return {.key = record.key, .collectionGuid = record.collectionGuid};
}

} // namespace

void FacePairManager::mergeFacePair(int, const ThincknessFacePairData& source, int targetFaceId,
                                    ThincknessFacePairDataList& before, ThincknessFacePairDataList& after) {
    const NVKIGeomSession session = geomSession();
    TAV::ITAVShellSectionProperty section;
    if (!session || !getShellSecionForId(targetFaceId, section))
        return;
    const TAV::ITAVFacePairsCollection collection = section->getFacePairsCollection();
    if (!collection)
        return;

    TAV::FacePair pair;
    session->getPersistentId(targetFaceId, pair.key);
    std::int32_t index = -1;
    attempt([&] {
        const std::int32_t found = collection->getIndexOfKey(pair.key);
        if (found >= 0)
            pair = collection->getPair(found);
        index = found;
    });

    const ThincknessFacePairData target = recordOf(pair, collection);
    ThincknessFacePairData merged = target;
    if (packageThicknessData(source, merged))
        return;

    // The pair keeps the bodies that it had.
    pair.firstFaceIds = merged.firstFaceIds;
    pair.secondFaceIds = merged.secondFaceIds;
    if (!attempt([&] { index >= 0 ? collection->replacePair(index, pair) : collection->addPair(pair); })) {
        collection->recover();
        return;
    }
    // Only the target's pair has changed, so undo and redo write back just what it held and what it holds: the source
    // need be no pair of the collection's, and written back it would add one. The record of a pair that the merge has
    // added holds no faces, and so removes it again.
    before.push_back(target);
    after.push_back(recordOf(pair, collection));
}

void FacePairManager::removeFacePair(int, const ThincknessFacePairData& record, ThincknessFacePairDataList& before,
                                     ThincknessFacePairDataList& after) {
    const auto collection = quietCast<TAV::ITAVFacePairsCollection>(wrapTAVObjByGUID(record.collectionGuid));
    if (!collection)
        return;
    attempt([&] {
        const std::int32_t index = collection->getIndexOfKey(record.key);
        if (index < 0)
            return;
        // Undo is to give back the pair that the collection held, which the caller's record may no longer describe.
        const ThincknessFacePairData removed = recordOf(collection->getPair(index), collection);
        collection->removePairs(index, index);
        before.push_back(removed);
        after.push_back(absenceOf(removed));
    });
}

void FacePairManager::checkWhetherDeleteFacePairGroup(NVKResult_24_8& result, bool force) {
    if (result.isFailure() || GeomMacroRecord::isMacroWaiting())
        return;
    if ((force || HRLCheckSolidBodyHaveBigChange()) && showDialog())
        result = m_status = genericFailure();
}

bool FacePairManager::showDialog() {
    const UnicodeString refusal = GeomLocalization::getLocaleResUById(MessageId::FacePairDialogCancel);
    const appfw::IUserNotificationTemplate question = appfw::UserNotificationTemplateImplBase::create();
    question->setTemplateType(appfw::UserNotificationTemplateType::Warning);
    question->setFirstFlag(false);
    question->setSecondFlag(false);
    question->setThirdFlag(true);
    question->setTitle(GeomLocalization::getLocaleResUById(MessageId::FacePairDialogTitle));
    question->setMessage(GeomLocalization::getLocaleResUById(MessageId::FacePairDialogQuestion));
    question->setFirstButtonText(GeomLocalization::getLocaleResUById(MessageId::FacePairDialogContinue));
    question->setSecondButtonText(refusal);
    GeomDialog::present(question);

    // Without localisation the refusal is as empty as the answer to a dialog that nobody saw.
    return !refusal.isEmpty() && question->getAnswer() == refusal;
}

} // namespace kyt::lumo::plugin::geometry
