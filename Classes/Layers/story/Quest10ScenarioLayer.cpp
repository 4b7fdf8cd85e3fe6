/*
 * Turns the beaten boss into the father between two talks and leads on to the hidden battle.
 * Father and sword are ready but hidden from the start; the cue on the second line stops the
 * music, and the following step crosses the boss's flicker with their fade-in.
 */
#include "Classes/Layers/story/Quest10ScenarioLayer.h"

#include "Classes/Data/Ids.h"
#include "Classes/Parts/story/DadSprite.h"

using namespace engine;

bool Quest10ScenarioLayer::init() {
    if (!QuestBaseScenarioLayer::init(QuestId::kEp1Last)) return false;
    setViewScreens(1.5f);
    return true;
}

void Quest10ScenarioLayer::initObjects() {
    QuestBaseScenarioLayer::initObjects();

    _dad = getMoveSprite()->addChild(make<DadSprite>(), kTagDad, kTagDad);
    _dad->setPosition(tile(8.5f));
    // Started while he is hidden, so that he is not seen falling.
    _dad->runDie();
    _dad->setVisible(false);

    _sword = getMoveSprite()->addChild(pictureAt("game_sword.png", tile(7.5f, 0.8f)), kTagSword, kTagSword);
    _sword->setRotation(-105);
    _sword->setVisible(false);
}

void Quest10ScenarioLayer::runStep(int step) {
    switch (step) {
        case -1: walkIn(); break;
        case 0: talk({"STR_SCN_010_01", {"STR_SCN_010_02", kCue}}); break;
        case 1: dissolveArmour(); break;
        case 2: talk("STR_SCN_010", 3, 11); break;
        case 3: walkOff(); break;
        default: showFadeout();
    }
}

void Quest10ScenarioLayer::rpgLabelBegan(RpgParagraph* paragraph) {
    if (paragraph->getTag() == kCue) stopBgm();
}

void Quest10ScenarioLayer::dissolveArmour() {
    // flickerOut() lasts 4.5 seconds, so both are half faded in when the boss goes, and finish at
    // 5 seconds, under the next talk.
    fadeInAfter(_dad, 4, 1);
    fadeInAfter(_sword, 4, 1);
    getBossSprite()->runAction(act::sequence({flickerOut(), act::call([this] { onDadAppeared(); }), next()}));
}

void Quest10ScenarioLayer::onDadAppeared() {
    showRing({.frame = "game_hammer_area_wh.png", .anchor = Anchor::kBottom, .scale = 2, .seconds = 0.2f},
             footOf(_dad));
}
