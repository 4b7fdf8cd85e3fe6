/*
 * Builds a strip with the town at the left, an optional statue, and the picture of the selected
 * quest. init puts up the fixed scenery, and updateQuest slides quest pictures through the base
 * class. `_questId` remembers the last one, so choosing it again starts no second slide.
 */
#include "Classes/Parts/menu/ModeStageViewSprite.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

enum Tag { kTagTown = 101, kTagStatue, kTagQuest };
/// Behind the hero.
constexpr int kOrderScenery = 1;

// Dots.
constexpr float kTownRightX = 36;
constexpr float kStatueX = 6;
constexpr float kQuestX = 40;

constexpr float kStatueScale = 0.8f;

}  // namespace

bool ModeStageViewSprite::init() {
    if (!initWithBackground("mode_quest_bg.png")) return false;
    Sprite* town = ui::place(Sprite::create("mode_quest_town.png"), Anchor::kBottomRight, {kTownRightX, kGround});
    getMoveSprite()->addChild(town, kOrderScenery, kTagTown);

    Sprite* statue = getMoveSprite()->addChild(Sprite::create("mode_quest_statue.png"), kOrderScenery, kTagStatue);
    statue->setPosition({kStatueX, kGround});
    statue->setScale(kStatueScale);
    // Decided when the strip is made; updateQuest does not look again.
    statue->setVisible(AppData::sharedInstance()->getIsQuestEp3Cleared());
    return true;
}

void ModeStageViewSprite::updateQuest(int questId) {
    // An unknown quest leaves the present picture and its id as they are.
    if (questId == _questId || !AppData::sharedInstance()->getQuestDataAtId(questId)) return;
    _questId = questId;
    Sprite* picture = ui::place(Sprite::create(format("mode_quest_%02d.png", questId)), Anchor::kBottomLeft);
    slideIn(picture, kOrderScenery, kTagQuest, {kQuestX, kGround});
}
