/*
 * Shows one short talk in front of the basement's boss, using the base class for scenery, camera
 * and way out.
 */
#include "Classes/Layers/story/Ep1SecretScenarioLayer.h"

#include "Classes/Data/Ids.h"

bool Ep1SecretScenarioLayer::init() {
    return QuestBaseScenarioLayer::init(QuestId::kBasement);
}

// Replaces the base version without calling it, so no landmark of a next quest is added.
void Ep1SecretScenarioLayer::initObjects() {
    createBossSprite(QuestId::kBasement);
    getMoveSprite()->addChild(pictureAt("game_treasure.png", tile(8), Anchor::kBottomLeft), kOrderForeground);
}

void Ep1SecretScenarioLayer::runStep(int step) {
    switch (step) {
        case -1: walkIn(); break;
        case 0: talk("STR_SCN_EP1SEC", 1, 6); break;
        default: showFadeout();
    }
}
