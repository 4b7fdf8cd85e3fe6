/*
 * Builds the stage for stories tied to a quest and offers the pieces their scripts share. init()
 * stores the id first and then calls two virtual hooks for scenery and figures, so a subclass can
 * replace either, or extend it by calling the base version. The boss is found again later by its
 * tag.
 */
#include "Classes/Layers/story/QuestBaseScenarioLayer.h"

#include "Classes/Data/AppData.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Scenes/ZQVGameScene.h"
#include "engine/core/Format.h"

using namespace engine;

bool QuestBaseScenarioLayer::init(int questId) {
    if (!ScenarioLayer::init()) return false;
    _questId = questId;
    _bgQuestId = questId;
    initFields();
    initObjects();
    return true;
}

void QuestBaseScenarioLayer::initFields() {
    createField(_questId, kNearField);
    // The last quest has no follower, so it gets no far field.
    if (_questId < QuestId::kEp3Last) createField(_questId + 1, kFarField);
}

void QuestBaseScenarioLayer::initObjects() {
    if (_questId >= QuestId::kFirst && _questId <= QuestId::kEp3Last) createBossSprite(_questId);
    if (_questId < QuestId::kEp3Last) createNextQuestSprite(_questId + 1);
}

Sprite* QuestBaseScenarioLayer::createBossSprite(int questId) {
    // Quest 7 gives event_enemy_07.png.
    return getMoveSprite()->addChild(pictureAt(format("event_enemy_%02d.png", questId), tile(5), Anchor::kBottomLeft),
                                     kTagBoss, kTagBoss);
}

void QuestBaseScenarioLayer::createNextQuestSprite(int questId) {
    Sprite* plate = getMoveSprite()->addChild(pictureAt("event_quest_bg.png", tile(30), Anchor::kBottomRight));
    // The id must be one with quest data, since the plate takes its colour from there.
    plate->setColor(AppData::sharedInstance()->getQuestDataAtId(questId)->getColor());
    getMoveSprite()
        ->addChild(pictureAt(format("mode_quest_%02d.png", questId), tile(22), Anchor::kBottomLeft))
        ->setScale(1.8f);
}

ActionPtr QuestBaseScenarioLayer::flickerOut() {
    // Hides at the end, so the sprite is gone whatever phase the blinking stops on. Callers time
    // their fades by the total length, so a change here has to be matched there.
    return act::sequence({act::delay(0.5f), act::easeIn(act::blink(4, 20), 1.5f), act::hide()});
}

void QuestBaseScenarioLayer::leaveForHiddenBoss() const {
    // The battle scene is created without arguments, so quest and stage are set beforehand.
    AppData::sharedInstance()->setLastQuestId(_questId);
    AppData::sharedInstance()->setLastQuestDetailId(StageId::kHiddenBoss);
    ZQVMainManager::getGameManager()->changeScene(ZQVGameScene::createSharedInstance());
}
