/*
 * Shows the how-to picture with two buttons built on the same spot, of which init() hides one. The
 * choice comes from a flag in AppData that the caller sets before this layer is created. Each
 * handler ignores taps once a scene change has been accepted, since _isSceneChanging takes the
 * result of changeScene().
 */
#include "Classes/Layers/menu/ZQVHowtoLayer.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Scenes/ZQVGameScene.h"
#include "Classes/Scenes/ZQVTopScene.h"
#include "Classes/Utils/Utils.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

enum Tag { kTagBackdrop, kTagExplanation, kTagPlate, kTagMenu };

constexpr float kButtonY = 62;

}  // namespace

bool ZQVHowtoLayer::init() {
    if (!ZQVBaseLayer::init()) return false;
    const Vec2 center = Utils::getCenterPos();
    ui::add(this, kTagBackdrop, Sprite::create("common_bg.png"), Anchor::kCenter, center);
    ui::add(this, kTagExplanation, Sprite::create("howto_bg.png"), Anchor::kCenter, center);

    MenuItem* start = ui::button("cmm_btn_start", [this](MenuItem* button) { onStartTapped(button); });
    MenuItem* back = ui::button("cmm_btn_top", [this](MenuItem* button) { onTopTapped(button); });
    // Both stand at one point, so the plate below can take its place from the start button even
    // when that one is hidden.
    for (MenuItem* button : {start, back}) ui::place(button, Anchor::kBottom, {center.x, kButtonY});
    ui::add(this, kTagMenu, ui::menu({start, back}));
    ui::add(this, kTagPlate, Sprite::create("cmm_cmd.png"), Anchor::kCenter, start->getBoundingBox().center());

    AppData* data = AppData::sharedInstance();
    (data->getIsHowtoAndPlay() ? back : start)->setVisible(false);
    // The flag counts for one showing only. Left set, it would bring up the start button the next
    // time too, unless the caller cleared it.
    data->setIsHowtoAndPlay(false);
    return true;
}

void ZQVHowtoLayer::onStartTapped(MenuItem* /*button*/) {
    if (_isSceneChanging) return;
    ui::playEffect(kEffSelect);
    // Quest and stage are stored before the game scene is fetched, so that it finds the choice
    // already made.
    AppData::sharedInstance()->setLastQuestId(QuestId::kFirst);
    AppData::sharedInstance()->setLastQuestDetailId(StageId::kFirst);
    _isSceneChanging = ui::changeScene(ZQVGameScene::createSharedInstance());
}

void ZQVHowtoLayer::onTopTapped(MenuItem* /*button*/) {
    if (_isSceneChanging) return;
    ui::playEffect(kEffSelect);
    _isSceneChanging = ui::changeScene(make<ZQVTopScene>());
}
