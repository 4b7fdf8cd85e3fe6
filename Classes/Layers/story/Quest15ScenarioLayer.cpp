/*
 * Talks through a confrontation in which the hero steps forward and the boss takes off and flies
 * away. In two of the steps movement and talk overlap: there the tap on the text moves the script
 * on, not the end of the movement. The first clear leads to the next episode, later ones to the
 * hub.
 */
#include "Classes/Layers/story/Quest15ScenarioLayer.h"

#include "Classes/Data/Ids.h"

using namespace engine;

bool Quest15ScenarioLayer::init() {
    if (!QuestBaseScenarioLayer::init(QuestId::kEp2Last)) return false;
    setViewScreens(1.5f);
    return true;
}

void Quest15ScenarioLayer::runStep(int step) {
    switch (step) {
        case -1: walkIn(); break;
        case 0: talk("STR_SCN_015", 1, 5); break;
        case 1:
            stepForward();
            talk({"STR_SCN_015_06"});
            break;
        case 2:
            // The script gets here by tap, without waiting for the half step, so he is made to
            // stand in any case.
            onPlayerKeep();
            takeWing();
            break;
        case 3:
            onPlayerKeep();
            // Nine tiles to the left in one second, from tile 5 to tile -4.
            getBossSprite()->runAction(act::moveTo(1, tile(-4, 2)));
            talk({"STR_SCN_015_07"});
            break;
        default: showFadeout();
    }
}

void Quest15ScenarioLayer::stepForward() {
    getPlayerSprite()->animWalk();
    getPlayerSprite()->runAction(
        act::sequence({act::moveBy(0.15625f, tile(0.5f)), act::call([this] { onPlayerKeep(); })}));
}

void Quest15ScenarioLayer::takeWing() {
    getBossSprite()->setFrame("game_enemy_15_12_01.png");
    getBossSprite()->runAction(act::sequence({act::moveBy(0.1f, tile(0, 0.5f)), act::delay(0.3f), next()}));
}

void Quest15ScenarioLayer::onShowFadeoutEnded() {
    if (isFirstClear(QuestId::kEp2Last, StageId::kLongQuestLast)) {
        leaveForStory(ScenarioId::kEp3Opening);
    } else {
        QuestBaseScenarioLayer::onShowFadeoutEnded();
    }
}
