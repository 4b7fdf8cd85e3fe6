/*
 * Builds the header, the mode bar and the dialogs once, then keeps the figures current by reading
 * the save over and over. The parts are not held in fields but fetched by tag, so a tag has to
 * stay unique among its siblings and match the type it is fetched as. A tap on the bar is passed
 * to `ModeScene`, which changes the screen beneath; the title button leaves the hub instead.
 */
#include "Classes/Layers/menu/ModeLayer.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Parts/menu/ModeMenuItem.h"
#include "Classes/Scenes/ModeScene.h"
#include "Classes/Scenes/ZQVTopScene.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/LocalizedString.h"
#include "Classes/Utils/OsUtils.h"
#include "Classes/Utils/Utils.h"

using namespace engine;

namespace {

// Ten refreshes a second, so a change in the save shows after about a tenth of a second.
constexpr float kRefreshSeconds = 0.1f;

// The header's two rows, and the right edges of what stands in them.
constexpr float kUpperRow = 453;
constexpr float kLowerRow = 437;
constexpr float kHeroCaptionX = 40;
constexpr float kLevelX = 67;
constexpr float kPurseCaptionX = 191;
constexpr float kPurseX = 248;

// Worked out from the header's rows: the bar starts at x 71, four units right of the level's right
// edge at 67, and at y 453 + 3.5 = 456.5.
constexpr Vec2 kLevelBarPosition{71, kUpperRow + 3.5f};
constexpr Vec2 kStaminaPosition{66, kLowerRow + 3};
constexpr Vec2 kGoldPlusPosition{264, kLowerRow + 2};
constexpr Vec2 kStorePosition{316, 476};
constexpr std::uint8_t kLevelBarBackOpacity = 80;
constexpr Color kGoldPlusColor{255, 250, 180};

struct BarButton {
    ModeLayer::Tag tag;
    const char* icon;
};

/// From left to right.
constexpr BarButton kBar[] = {
    {ModeLayer::kTagQuest, "mode_menu_quest.png"},    //
    {ModeLayer::kTagEquip, "mode_menu_equip.png"},    //
    {ModeLayer::kTagSkill, "mode_menu_skill.png"},    //
    {ModeLayer::kTagStatus, "mode_menu_status.png"},  //
    {ModeLayer::kTagTitle, "mode_menu_top.png"},
};
// Left edges of the five buttons come to 4, 67, 130, 193 and 256.
constexpr Vec2 kBarStart{4, 56};
constexpr float kBarPitch = 63;

// The position is the label's bottom right corner. A number that gains a digit grows to the left
// and doesn't run into what stands on its right.
Label* headerLabel(std::string_view text, Vec2 position, Color color) {
    Label* label = ui::place(ui::label(text), Anchor::kBottomRight, position);
    label->setColor(color);
    return label;
}

}  // namespace

bool ModeLayer::init() {
    if (!ZQVBaseLayer::init()) return false;
    addChild(Sprite::create("mode_header_info.png"))->setPosition(Utils::getCenterPos());
    initMenu();
    initHeader();
    initDialogs();

    // Has to follow the menu and the header, whose parts it fetches by tag and uses without a null
    // check.
    updateView();
    schedule("refresh", kRefreshSeconds, [this](float) { updateView(); });
    OsUtils::sharedUtils()->precacheVideoAds();
    return true;
}

void ModeLayer::initMenu() {
    Menu* menu = ui::add(this, kTagMenu, ui::menu());
    Vec2 position = kBarStart;
    for (const auto& [tag, icon] : kBar) {
        MenuItem* button = ModeMenuItem::create(Sprite::create(icon), std::bind_front(&ModeLayer::onMenuTapped, this),
                                                ModeMenuItem::kSizeStandard);
        // The tag does double duty: `onMenuTapped` tells the buttons apart by it, and `updateView`
        // finds the badges through it.
        menu->addChild(ui::place(button, Anchor::kBottomLeft, position), 0, tag);
        position.x += kBarPitch;
    }

    MenuItem* store = ui::button("mode_icon_more_apps", std::bind_front(&ModeLayer::onAdsTapped, this));
    ui::add(menu, kTagStore, store, Anchor::kTopRight, kStorePosition);
    MenuItem* plus =
        ui::button("mode_icon_plus", std::bind_front(&ModeLayer::onDiaTapped, this), ui::ButtonKind::Switchable);
    ui::add(menu, kTagGoldPlus, plus, Anchor::kBottomRight, kGoldPlusPosition)->setColor(kGoldPlusColor);
}

void ModeLayer::initHeader() {
    // The tag passed in serves a caption as its drawing order only. A caption gets no tag of its
    // own, so looking up `kTagGold` finds the number and not the "G" beside it.
    const auto addCaption = [this](int zOrder, std::string_view text, Vec2 position, Color color) {
        addChild(headerLabel(text, position, color), zOrder)->setOpacity(ui::kCaption);
    };
    addCaption(kTagGold, LocalizedString("STR_DIAMOND"), {kPurseCaptionX, kUpperRow}, kColorLavender);
    ui::add(this, kTagDiamonds, headerLabel("", {kPurseX, kUpperRow}, kColorLavender));
    addCaption(kTagGold, "G", {kPurseCaptionX, kLowerRow}, kColorMoney);
    ui::add(this, kTagGold, headerLabel("", {kPurseX, kLowerRow}, kColorMoney));

    addCaption(kTagLevel, "LV", {kHeroCaptionX, kUpperRow}, kWhite);
    ui::add(this, kTagLevel, headerLabel("", {kLevelX, kUpperRow}, kWhite));
    // One picture laid twice in the same place. The back one is made faint and keeps its full
    // length, while the front one is scaled to the experience gained.
    for (const Tag tag : {kTagLevelBarBack, kTagLevelBar}) {
        ui::add(this, tag, Sprite::create("mode_lv_bar.png"), Anchor::kBottomLeft, kLevelBarPosition);
    }
    getChildByTag(kTagLevelBarBack)->setOpacity(kLevelBarBackOpacity);

    // Stamina has no figure. A fixed infinity picture stands where the number would be, so
    // `updateView` has nothing to write here.
    addCaption(kTagLevel, LocalizedString("STR_STAMINA"), {kHeroCaptionX, kLowerRow}, kColorGreen);
    ui::add(this, kTagStamina, Sprite::create("game_infinity.png"), Anchor::kBottomRight, kStaminaPosition)
        ->setColor(kColorGreen);
}

void ModeLayer::updateView() {
    const AppData* data = AppData::sharedInstance();
    const auto write = [this](Tag tag, int value) { getChildByTag<Label>(tag)->setString(std::to_string(value)); };
    write(kTagLevel, data->getPlayerData()->getLevel());
    write(kTagDiamonds, data->getDiaData()->getFreeAmount());
    write(kTagGold, data->getMoneyData()->getFreeAmount());
    // The bar is anchored at its left edge, so it fills from left to right: a rate of 0.25 shows
    // the first quarter of it.
    getChildByTag(kTagLevelBar)->setScaleX(data->getPlayerData()->getNextLevelExpRate());

    const Node* menu = getChildByTag(kTagMenu);
    menu->getChildByTag<ModeMenuItem>(kTagQuest)->setNewVisible(data->getIsNewQuest());
    menu->getChildByTag<ModeMenuItem>(kTagEquip)->setNewVisible(data->getIsNewWeapon());
    menu->getChildByTag<ModeMenuItem>(kTagSkill)->setNewVisible(data->getIsNewSkill());
    // An exchange costs one diamond, so the plus button is dead without one. `exchangeDiamond`
    // still checks when it comes to paying.
    menu->getChildByTag<MenuItem>(kTagGoldPlus)->setEnabled(data->getDiaData()->canUseAmount(1));
}

void ModeLayer::onMenuTapped(MenuItem* button) {
    ModeScene* hub = ModeScene::sharedInstance();
    // Once the scene is changing, further taps on the bar are dropped, which keeps a second change
    // from being started. Without a hub there is no screen to switch.
    if (_isSceneChanging || !hub) return;
    ui::playEffect(kEffSelect);
    switch (button->getTag()) {
        case kTagQuest: hub->updateView(kModeQuest, true); break;
        case kTagStatus: hub->updateView(kModeStatus, true); break;
        case kTagEquip: hub->updateView(kModeEquip, true); break;
        case kTagSkill: hub->updateView(kModeSkill, true); break;
        // The flag takes the answer of `changeScene`, so the bar goes on working if that is false.
        case kTagTitle: _isSceneChanging = ui::changeScene(make<ZQVTopScene>()); break;
    }
}

void ModeLayer::onAdsTapped(MenuItem* /*button*/) {
    ui::playEffect(kEffSelect);
    OsUtils::sharedUtils()->showStoreView();
}
