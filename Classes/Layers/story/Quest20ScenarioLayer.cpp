/*
 * Replaces the fallen boss with a second shape in one timed step and leads to the hidden battle.
 * The shape is built and animated from the start but stays hidden; the music stops as the boss
 * vanishes, and the boss theme comes in with the closing line.
 */
#include "Classes/Layers/story/Quest20ScenarioLayer.h"

#include "Classes/Data/Ids.h"
#include "Classes/Managers/ZQVMainManager.h"

using namespace engine;

bool Quest20ScenarioLayer::init() {
    return QuestBaseScenarioLayer::init(QuestId::kEp3Last);
}

void Quest20ScenarioLayer::initObjects() {
    // For this quest the base class adds the boss but no next landmark.
    QuestBaseScenarioLayer::initObjects();
    _trueShape = getMoveSprite()->addChild(pictureAt("game_enemy_20_13_01.png", tile(1.5f), Anchor::kBottomLeft),
                                           kTagTrueShape, kTagTrueShape);
    _trueShape->setVisible(false);
    _trueShape->runAction(alternate("game_enemy_20_13_%02d.png", 0.8f));
}

void Quest20ScenarioLayer::runStep(int step) {
    switch (step) {
        case -1: walkIn(); break;
        case 0: talk({"STR_SCN_020_01"}); break;
        case 1:
            getPlayerSprite()->runKeep();
            transform();
            break;
        case 2:
            ZQVMainManager::getSoundManager()->playBgm(kBgmBoss2);
            getPlayerSprite()->runKeep();
            talk({"STR_SCN_020_02"});
            break;
        default: showFadeout();
    }
}

void Quest20ScenarioLayer::transform() {
    // The delay equals the length of flickerOut(), so the shape starts to show just as the boss
    // goes. The pause of 1 second below covers the fade and leaves half a second of stillness.
    fadeInAfter(_trueShape, 4.5f, 0.5f);
    getBossSprite()->runAction(
        act::sequence({flickerOut(), act::call([this] { onBossAppeared(); }), act::delay(1), next()}));
}

void Quest20ScenarioLayer::onBossAppeared() {
    constexpr Color kViolet{120, 40, 150};
    showRing(
        {.frame = "game_hammer_area_wh.png", .anchor = Anchor::kBottom, .scale = 3, .seconds = 0.25f, .color = kViolet},
        footOf(getBossSprite()));
    ZQVMainManager::getSoundManager()->playEff(kEffEquip);
    stopBgm();
}
