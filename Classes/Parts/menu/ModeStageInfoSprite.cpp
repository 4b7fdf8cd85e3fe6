/*
 * Fills the inherited panel with a score-attack stage's name and rules, leaving its two rows
 * blank.
 */
#include "Classes/Parts/menu/ModeStageInfoSprite.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Utils/LocalizedString.h"

using namespace engine;

bool ModeStageInfoSprite::init() {
    if (!ModeInfoSprite::init()) return false;
    getRow1().clear();
    getRow2().clear();
    getCommentLbl()->setOpacity(ui::kCaption);
    return true;
}

void ModeStageInfoSprite::updateView(int questId, int detailId) {
    setVisible(questId == QuestId::kScoreAttack);
    if (!isVisible()) return;

    const QuestDetailData* stage = AppData::sharedInstance()->getQuestDetailDataAtId(questId, detailId);
    getNameLbl()->setString(stage ? stage->getName() : "");
    // Hangs the rules from the bottom edge of the name, so the name must be set before its box is
    // read.
    getCommentLbl()->setPositionY(getNameLbl()->getBoundingBox().minY());
    getCommentLbl()->setString(stage ? LocalizedString(format("STR_MODE_QUEST_SA_EXP_%02d", detailId)) : "");
}
