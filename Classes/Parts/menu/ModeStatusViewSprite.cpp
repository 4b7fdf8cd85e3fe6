/*
 * Draws a rack with a hammer for each weapon that has a peg, on a wall and on a shelf that slides
 * across it. init makes the shelf first and then the rack, whose ownership check decides whether
 * the shelf shows at all. updateView goes over `_rack` by index, matching it with the weapon list,
 * to hide what is not owned and fade what the hero holds. A tap on the right half moves the shelf.
 */
#include "Classes/Parts/menu/ModeStatusViewSprite.h"

#include <algorithm>

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Utils/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

enum Tag { kTagSword = 101, kTagShelf, kTagShelfArea };
/// Behind the hero.
constexpr int kOrderWall = 1;

/// Where the weapons hang, in pixels and in the order of their list.
// clang-format off
constexpr Vec2 kPegs[] = {
    // The wall.
    {174, 74}, {199, 74}, {224, 74}, {249, 74}, {274, 74}, {299, 74},
    {172, 50}, {204, 50}, {236, 50}, {268, 50}, {300, 50},
    {172, 23}, {204, 23}, {236, 23}, {268, 23}, {300, 23},
    // The shelf. The last weapon replaces the one before it, on its peg too.
    {180, 64}, {210, 64}, {240, 64}, {270, 64}, {300, 64},
    {180, 28}, {210, 28}, {240, 28}, {270, 28}, {300, 28}, {300, 28},
};
// clang-format on
constexpr std::size_t kWallPegCnt = 16;

// Pixels.
constexpr Vec2 kShelfAside{158, 0};
constexpr Vec2 kSwordPosition{146, 46};

constexpr float kShelfDotsPerSecond = 320;
constexpr float kHammerTiltDegrees = 20;
constexpr std::uint8_t kTakenDownOpacity = 90;

Vec2 shelfPosition(bool isInFront) {
    return isInFront ? Vec2{} : Utils::pixelToDot(kShelfAside);
}

}  // namespace

bool ModeStatusViewSprite::init() {
    if (!initWithBackground("mode_status_bg.png")) return false;
    _shelf = ui::add(getMoveSprite(), kTagShelf, Sprite::create("mode_status_shelf.png"), Anchor::kBottomLeft);

    const float width = Utils::getScreenSize().width;
    // In pixels, as the menu sits outside the scaled move sprite.
    const Size rightHalf{width / 2, Utils::dotToPixel(getBgSprite()->getContentSize().height)};
    ui::add(getMenu(), kTagShelfArea, ui::tapArea(rightHalf, [this](MenuItem* area) { onShelfTapped(area); }),
            Anchor::kBottomRight, {width, 0});

    // Needs `_shelf` to hang hammers on, and sets `_isShelfInFront` for the two lines below.
    initRack();
    _shelf->setVisible(_isShelfInFront);
    _shelf->setPosition(shelfPosition(_isShelfInFront));

    _sword = getMoveSprite()->addChild(Sprite::create("mode_status_sword.png"), kOrderWall, kTagSword);
    _sword->setPosition(Utils::pixelToDot(kSwordPosition));
    updateView();
    return true;
}

void ModeStatusViewSprite::initRack() {
    const auto& weapons = AppData::sharedInstance()->getWeaponDataList();
    // Weapons beyond the 27 pegs get no sprite, which also keeps `_rack` within the weapon list.
    for (std::size_t i = 0; i < std::min(weapons.size(), std::size(kPegs)); ++i) {
        const bool isOnShelf = i >= kWallPegCnt;
        Sprite* hammer = Sprite::create(format("mode_status_hammer_%02d.png", weapons[i]->getIdentifier()));
        hammer->setPosition(Utils::pixelToDot(kPegs[i]));
        hammer->setRotation(kHammerTiltDegrees);
        // Hammers 0 to 15 hang on the wall; from 16 on they are children of the shelf and slide
        // with it.
        _rack.push_back((isOnShelf ? _shelf : getMoveSprite())->addChild(hammer, kOrderWall));
        if (isOnShelf && weapons[i]->getIsBought()) _isShelfInFront = true;
    }
}

void ModeStatusViewSprite::updateView() {
    ModeViewSprite::updateView();
    const AppData* data = AppData::sharedInstance();
    for (std::size_t i = 0; i < _rack.size(); ++i) {
        const WeaponData* weapon = data->getWeaponDataList()[i];
        const bool isInHand = weapon->getIdentifier() == data->getPlayerData()->getWeaponId();
        _rack[i]->setColor(isInHand ? ui::kGrey : kWhite);
        _rack[i]->setOpacity(isInHand ? kTakenDownOpacity : ui::kSolid);
        _rack[i]->setVisible(weapon->getIsBought());
    }
    _sword->setVisible(data->getIsQuestEp1Cleared());
}

void ModeStatusViewSprite::toggleShelf() {
    // Hidden means that no shelf weapon was owned when the rack was built, so the tap does
    // nothing.
    if (!_shelf->isVisible()) return;
    _isShelfInFront = !_isShelfInFront;
    const Vec2 target = shelfPosition(_isShelfInFront);
    // A tap in mid-slide turns the shelf round where it is; without the stop, two moves would pull
    // at it.
    _shelf->stopAllActions();
    // Distance over speed keeps the pace even: 80 dots take 80 / 320 = 0.25 s, and half the way
    // takes half of that.
    _shelf->runAction(act::moveTo((target - _shelf->getPosition()).length() / kShelfDotsPerSecond, target));
    ui::playEffect(kEffShelf);
}
