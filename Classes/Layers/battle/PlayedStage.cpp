/*
 * Works out which place, floor, name and music belong to a chosen stage. The struct holds just two
 * ids; last() copies them from AppData, and the other methods derive their answers at each call,
 * some by asking AppData again. The same pair can therefore give another floor once the player has
 * got further.
 */
#include "Classes/Layers/battle/PlayedStage.h"

#include "Classes/Data/AppData.h"
#include "Classes/Managers/ZQVSoundManager.h"
#include "engine/core/Format.h"

PlayedStage PlayedStage::last() {
    const AppData& app = *AppData::sharedInstance();
    return {app.getLastQuestId(), app.getLastQuestDetailId()};
}

int PlayedStage::getPlaceId() const {
    if (isBasement()) return QuestId::kBasement;
    return isLastHiddenBoss() ? QuestId::kEp3HiddenBoss : questId;
}

int PlayedStage::getFloorId() const {
    if (isBasement()) return AppData::sharedInstance()->getQuestEp1SecretLevel();
    return isPassage() ? AppData::sharedInstance()->getQuestEp3EndlessLevel() : detailId;
}

QuestDetailData* PlayedStage::getRow() const {
    return AppData::sharedInstance()->getQuestDetailDataAtId(questId, detailId);
}

std::string PlayedStage::getName() const {
    const QuestDetailData* row = getRow();
    return row ? row->getGameName() : "";
}

std::string PlayedStage::getAnalyticsLabel() const {
    const std::string label = engine::format("%d_%d", questId, detailId);
    // Quest 3, stage 4 gives "3_4"; in the basement or the passage the floor follows, as in
    // "3_4_12" for floor 12.
    return isBasement() || isPassage() ? engine::format("%s_%d", label, getFloorId()) : label;
}

int PlayedStage::getBgmId() const {
    // Must come before the next test, which also matches the hidden boss because it shares the
    // quest kEp3Last.
    if (isLastHiddenBoss()) return kBgmBoss2;
    if (questId == QuestId::kEp1Last || questId == QuestId::kEp3Last) return kBgmBoss;
    if (isScoreAttack()) return kBgmTraining;
    return questId > QuestId::kEp1Last ? kBgmStandard2 : kBgmStandard;
}
