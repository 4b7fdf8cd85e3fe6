/*
 * Lays a thin darkness, the stage title and two buttons over the battle, and passes the player's
 * choice on to the scene. Both buttons end in onItemTapped(), which tells them apart by tag. The
 * layer holds no battle state itself, and it needs the shared scene to exist when a button is
 * tapped.
 */
#include "Classes/Layers/battle/ZQVGamePauseLayer.h"

#include "Classes/Layers/battle/StageTitle.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Scenes/ZQVGameScene.h"
#include "Classes/Utils/Utils.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

enum Tag { kMenuTag, kPlateTag, kNameTag };
enum ButtonTag { kResumeTag, kRetireTag };

constexpr Vec2 kOnItsFoot{0.5f, 0};

}  // namespace

ZQVGamePauseLayer* ZQVGamePauseLayer::create() {
    return make<ZQVGamePauseScoreLayer>();
}

bool ZQVGamePauseLayer::init() {
    addChild(ColorLayer::create(kBlack, 64));
    addStageTitle(*this, kPlateTag, kNameTag);
    initBtns();
    return true;
}

void ZQVGamePauseLayer::initBtns() {
    Vec2 foot = Utils::getCenterPos() - Vec2{0, 136};
    Sprite* frame = addChild(Sprite::create("pose_cmd.png"));
    frame->setAnchorPoint(kOnItsFoot);
    frame->setPosition(foot - Vec2{0, 2});

    Menu* menu = addChild(Menu::create(), kMenuTag, kMenuTag);
    // With the menu at the origin, the buttons' positions are also positions in this layer.
    menu->setPosition({});
    const auto stackButton = [&](std::string_view up, std::string_view down, int tag) {
        MenuItem* button = PictureItem::create(up, down, "", [this](MenuItem* item) { onItemTapped(item); });
        menu->addChild(button, 0, tag);
        button->setAnchorPoint(kOnItsFoot);
        button->setPosition(foot);
        // The next button stands on this one. If the first is 60 high, the second has its foot 76
        // below the middle of the screen instead of 136.
        foot.y += button->getContentSize().height;
    };
    // Stacked from the bottom up, so the button that resumes ends above the one that retires.
    stackButton("pose_btn_retire_u.png", "pose_btn_retire_d.png", kRetireTag);
    stackButton("pose_btn_back_u.png", "pose_btn_back_d.png", kResumeTag);
}

void ZQVGamePauseLayer::onItemTapped(MenuItem* item) {
    ZQVMainManager::getSoundManager()->playEff(kEffSelect);
    ZQVGameScene* scene = ZQVGameScene::sharedInstance();
    if (item->getTag() == kResumeTag) scene->runResume();
    if (item->getTag() == kRetireTag) scene->runGotoMode();
}
