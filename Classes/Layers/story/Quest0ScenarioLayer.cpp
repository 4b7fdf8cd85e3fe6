/*
 * Opens on a card and silence, brings in the music partway through the talk and ends at the how-to
 * screen. The cue is a tag on one line of text: when the label reports that line as ended, the
 * music starts.
 */
#include "Classes/Layers/story/Quest0ScenarioLayer.h"

#include "Classes/Data/AppData.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Scenes/ZQVHowtoScene.h"

bool Quest0ScenarioLayer::init() {
    if (!QuestBaseScenarioLayer::init(kVillage)) return false;
    addCard("event_telop_now.png");
    return true;
}

void Quest0ScenarioLayer::initObjects() {
    QuestBaseScenarioLayer::initObjects();
    addTown();
}

void Quest0ScenarioLayer::runStep(int step) {
    switch (step) {
        case -1: holdCard(); break;
        case 0: walkIn(); break;
        case 1: talk({"STR_SCN_000_01", {"STR_SCN_000_02", kCue}, "STR_SCN_000_03", "STR_SCN_000_04"}); break;
        case 2: walkOn(); break;
        case 3: talk({"STR_SCN_000_05"}); break;
        default: showFadeout();
    }
}

void Quest0ScenarioLayer::rpgLabelEnded(RpgParagraph* paragraph) {
    if (paragraph->getTag() == kCue) ZQVMainManager::getSoundManager()->playBgm(kBgmStandard);
}

void Quest0ScenarioLayer::onShowFadeoutEnded() {
    AppData* data = AppData::sharedInstance();
    data->setIsExplain(true);
    data->setIsHowtoAndPlay(true);
    // Saved here because this way out goes past the hub, which saves on entering.
    data->saveData(true);
    ZQVMainManager::getGameManager()->changeScene(engine::make<ZQVHowtoScene>());
}
