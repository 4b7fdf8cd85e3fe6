/*
 * Builds the title screen and leads from it to the other scenes. The start button asks
 * unseenOpening() whether a story is due, and goes to the hub if there is none. The how-to and
 * start handlers share _isSceneChanging, so that one accepted change blocks the other; the sound
 * and rank buttons do not use it. The sound setting lives in AppData, and the small status sprite
 * is redrawn from it after each change.
 */
#include "Classes/Layers/menu/ZQVTopLayer.h"

#include <optional>

#include "Classes/Data/AppData.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Scenes/ModeScene.h"
#include "Classes/Scenes/ScenarioScene.h"
#include "Classes/Scenes/ZQVHowtoScene.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/OsUtils.h"
#include "Classes/Utils/Utils.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

enum Tag { kTagPlate = 0, kTagStartMenu = 1, kTagSoundStatus = 5 };

constexpr char kVersion[] = "1.3.6";
constexpr Vec2 kVersionFromCenter{124, 185};
constexpr float kStartButtonY = 142;
constexpr float kIconsY = 62;

// Returns the story to play before the hub, or nothing. The order matters: a player who has
// cleared episodes 1 and 2 and seen neither following opening gets that of episode 2 first, and
// that of episode 3 only once the former is marked as seen.
std::optional<int> unseenOpening() {
    const AppData* data = AppData::sharedInstance();
    if (data->getIsQuestEp1Cleared() && !data->getIsEp2Opening()) return ScenarioId::kEp2Opening;
    if (data->getIsQuestEp2Cleared() && !data->getIsEp3Opening()) return ScenarioId::kEp3Opening;
    // The hub counts the logins, so a player without one has never got that far.
    if (data->getTimeData()->getLoginCnt() < 1) return ScenarioId::kEp1Opening;
    return std::nullopt;
}

}  // namespace

bool ZQVTopLayer::init() {
    if (!ZQVBaseLayer::init()) return false;
    const Vec2 center = Utils::getCenterPos();
    addChild(Sprite::create("top_bg.png"))->setPosition(center);

    MenuItem* start = ui::button("cmm_btn_start", [this](MenuItem* button) { onGameTapped(button); });
    // The button sits at x = 0 within a menu that is itself moved to the centre. Its bounding box
    // is therefore relative to the menu, and the plate, a child of the layer, needs the menu's
    // position added.
    Menu* startMenu = ui::add(this, kTagStartMenu, ui::menu({ui::place(start, Anchor::kBottom, {0, kStartButtonY})}));
    startMenu->setPosition({center.x, 0});
    ui::add(this, kTagPlate, Sprite::create("cmm_cmd.png"), Anchor::kCenter,
            startMenu->getPosition() + start->getBoundingBox().center());

    initIcons();

    log(kVersion);
    Label* version =
        addChild(ui::place(Label::create(kVersion, kFontVersion), Anchor::kTopRight, center + kVersionFromCenter));
    version->setScale(ZQVMainManager::getGameManager()->getScale());

    ui::playMenuMusic();
    return true;
}

void ZQVTopLayer::initIcons() {
    Menu* icons = addChild(ui::menu());
    icons->setPositionY(kIconsY);
    // Takes a member function, so that each icon needs only its picture, its x and its handler.
    // The icons stand 50 apart.
    const auto addIcon = [&](const char* stem, float x, void (ZQVTopLayer::*handler)(MenuItem*)) {
        return icons->addChild(
            ui::place(ui::button(stem, std::bind_front(handler, this)), Anchor::kBottomLeft, {x, 0}));
    };
    const MenuItem* sound = addIcon("cmm_icon_sound", 10, &ZQVTopLayer::onSoundTapped);
    addIcon("cmm_icon_howto", 60, &ZQVTopLayer::onHowtoTapped);
    addIcon("cmm_icon_rank", 110, &ZQVTopLayer::onRankTapped);

    // Created without a picture; updateSoundStatus() finds it by its tag and gives it one, so it
    // must be added before that call. It lies on the sound icon, but as a child of the layer,
    // hence the sum of the two positions.
    addChild(ui::place(Sprite::create(), Anchor::kBottomLeft, icons->getPosition() + sound->getPosition()), 0,
             kTagSoundStatus);
    updateSoundStatus(AppData::sharedInstance()->getIsSound());
}

// The banner is shown on entering and hidden again in onExit(), so it does not stay up over the
// next scene.
void ZQVTopLayer::onEnter() {
    ZQVBaseLayer::onEnter();
    OsUtils::sharedUtils()->showMyBanner();
    OsUtils::sharedUtils()->hideAdsResultBanner();
}

void ZQVTopLayer::onExit() {
    OsUtils::sharedUtils()->hideMyBanner();
    ZQVBaseLayer::onExit();
}

void ZQVTopLayer::updateSoundStatus(bool isOn) {
    getChildByTag<Sprite>(kTagSoundStatus)->setFrame(isOn ? "cmm_icon_sound_on.png" : "cmm_icon_sound_off.png");
}

void ZQVTopLayer::onGameTapped(MenuItem* /*button*/) {
    if (_isSceneChanging) return;
    ui::playEffect(kEffSelect);
    const std::optional<int> opening = unseenOpening();
    if (!opening) {
        _isSceneChanging = ui::changeScene(ModeScene::createSharedInstance());
        return;
    }
    // Stored before the scene is made, as ScenarioScene is given no id of its own.
    AppData::sharedInstance()->setLastScenarioId(*opening);
    if (Scene* story = make<ScenarioScene>()) {
        Director::instance().replaceScene(story);
        // Set only when there is a scene to go to; otherwise the buttons keep working.
        _isSceneChanging = true;
    }
}

void ZQVTopLayer::onSoundTapped(MenuItem* /*button*/) {
    ui::playEffect(kEffSelect);
    AppData* data = AppData::sharedInstance();
    // The setting is flipped and saved first, and the music and the icon then follow the new
    // value.
    data->setIsSound(!data->getIsSound());
    data->saveData(true);

    ZQVSoundManager* sound = ZQVMainManager::getSoundManager();
    if (data->getIsSound()) {
        sound->resumeBgm();
        // After a launch with the sound off there is nothing to resume.
        ui::playMenuMusic();
    } else {
        sound->pauseBgm();
    }
    updateSoundStatus(data->getIsSound());
}

void ZQVTopLayer::onHowtoTapped(MenuItem* /*button*/) {
    if (_isSceneChanging) return;
    // Opened from here the how-to must offer the way back, so a flag left from elsewhere is
    // cleared before the scene is made.
    AppData::sharedInstance()->setIsHowtoAndPlay(false);
    ui::playEffect(kEffSelect);
    _isSceneChanging = ui::changeScene(make<ZQVHowtoScene>());
}

void ZQVTopLayer::onRankTapped(MenuItem* /*button*/) {
    ui::playEffect(kEffSelect);
    ZQVMainManager::getGameManager()->showRankView();
    OsUtils::sharedUtils()->sendAnalyticsScene("LeaderboardView");
}
