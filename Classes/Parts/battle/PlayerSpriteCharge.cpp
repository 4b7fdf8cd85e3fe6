// The hero's charge, and how it is shown.

#include <algorithm>

#include "Classes/Parts/battle/AttackSprite.h"
#include "Classes/Parts/battle/ChargeSprite.h"
#include "Classes/Parts/battle/PlayerSprite.h"
#include "Classes/Utils/Utils.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// A dome's tag is also its draw order, so the marker (4) lies over the ring (3), and the ring over
// the flash (2).
enum Tag { kGlowTag = 0, kFlashTag = 2, kRingTag = 3, kMarkerTag = 4, kOrbsTag = 7 };

constexpr char kRingTimer[] = "ring";

/// A hold no longer than this many seconds is a tap, and charges nothing.
constexpr double kTapTime = 0.2;
constexpr float kShortestReach = 2;     // Dots.
constexpr float kWidestSwirlArea = 12;  // Tiles of reach at which the orbs are at their largest.

}  // namespace

// A press while control is off leaves just the reservation: no start time is taken and the defense
// stays as it was.
void PlayerSprite::runCharge() {
    if (!getIsLive()) return;
    if (!_controlEnable) {
        _chargeReserved = true;
        return;
    }
    _chargeStartTime = Utils::getTimeNow();
    setDefenseEnable(false);
    // An instant weapon strikes at the press and does not set _isCharging, the flag getChargeTime
    // needs to count.
    if (_weaponType == WeaponData::WeaponType::Instant) {
        _attackHold = true;
        runAttack();
    } else {
        _isCharging = true;
    }
}

void PlayerSprite::initCharge() {
    _isCharging = false;
    _chargeReserved = false;
}

void PlayerSprite::clearCharge() {
    initCharge();
    _attackHold = false;
    setDefenseEnable(true);
}

// The resets nest: clearCharge adds the hold and the defense to what initCharge drops, and this
// adds the display, since a rate of 0 means level None.
void PlayerSprite::endCharge() {
    clearCharge();
    updateCharge(0);
}

// The tap allowance comes off the hold: 0.5 seconds held count as 0.3, and 0.15 held clamp to 0.
double PlayerSprite::getChargeTime(double now) const {
    return _isCharging ? std::max(now - _chargeStartTime - kTapTime, 0.0) : 0;
}

// The reach grows at a fixed speed, so a longer full reach takes longer to fill. At agility 0 that
// is 32 dots a second: 1.5 seconds make 48 dots, a rate of 0.5 when the full reach is 96.
float PlayerSprite::getChargeRate(double chargeTime) const {
    const float fullReach = Utils::tileToPixel(getAttackAreaMax());
    if (fullReach <= 0) return 0;
    const float dotsPerSecond = getAgility() / kStatScale * 64 + 32;
    return std::min(static_cast<float>(dotsPerSecond * chargeTime), fullReach) / fullReach;
}

float PlayerSprite::getAttackDistance(float chargeRate) const {
    // With a width of 16, the hammer at x 9 and _headTopDis 12, the head passes the front edge by
    // 12 - 7 = 5 dots.
    const float headPastFront = _headTopDis - (getContentSize().width - _hammer->getPositionX());
    const float plainReach = std::max({headPastFront, Utils::tileToPixel(getAttackAreaMin()), kShortestReach});
    return plainReach + (Utils::tileToPixel(getAttackAreaMax()) - plainReach) * chargeRate;
}

void PlayerSprite::initChargeDisplay() {
    const Size size = getContentSize();
    const Vec2 chest{size.width / 2, size.height / 2 - 2};

    _glow = addChild(Sprite::create("game_player_eff_charge.png"), -1, kGlowTag);
    _glow->setPosition(chest);
    _glow->setVisible(false);

    const auto addDome = [&](std::string_view frame, int tag, std::uint8_t opacity) {
        Sprite* dome = addChild(Sprite::create(frame), tag, tag);
        dome->setAnchorPoint({0.5f, 0});
        dome->setPositionX(size.width);
        dome->setOpacity(opacity);
        dome->setVisible(false);
        return dome;
    };
    _marker = addDome("game_hammer_area.png", kMarkerTag, 150);
    _ring = addDome("game_hammer_area_wh.png", kRingTag, 65);
    _flash = addDome("game_hammer_area.png", kFlashTag, 255);

    // The orbs fly in over the glow.
    _orbs = addChild(ChargeSprite::create(), -1, kOrbsTag);
    _orbs->setPosition(chest);
    _orbs->setScale(1 / Utils::getPixelPerDot());
}

void PlayerSprite::tintChargeDisplay(const WeaponData& weapon) {
    _orbs->setColor(weapon.getColor());
    _orbs->setAreaRate(weapon.getAttackArea() / kWidestSwirlArea);
    _glow->setColor(weapon.getColor());
}

void PlayerSprite::updateCharge(float chargeRate) {
    using enum ChargeLevel;
    const ChargeLevel level = chargeRate >= 1 ? Full : chargeRate > 0 ? Charging : None;
    _marker->setScale(getAttackDistance(chargeRate) / AttackSprite::kPictureRadius);
    for (Sprite* part : {_marker, _ring, _glow}) part->setVisible(level != None);
    // At Full the pulse below owns the glow's scale, so it must not be set here.
    if (level == Charging) _glow->setScale(chargeRate);
    // Stores the new level and compares the old one. Without this return the ring and the orbs
    // would restart on each update.
    if (level == std::exchange(_chargeLevel, level)) return;

    _orbs->stop();
    _glow->stopAllActions();
    switch (level) {
        case None:
            _flash->setVisible(false);
            unschedule(kRingTimer);
            break;
        case Charging:
            _orbs->start();
            _ring->setScale(0);
            schedule(kRingTimer, 0.0f, [this](float dt) { onUpdatechargeEff(dt); });
            break;
        case Full:
            _flash->setVisible(true);
            _flash->setScale(_marker->getScale());
            _flash->setOpacity(0);
            _flash->runAction(act::sequence({act::fadeTo(0.05f, 200), act::fadeTo(0.3f, 0)}));
            _glow->runAction(act::repeatForever(act::sequence({act::scaleTo(0.4f, 1.1f), act::scaleTo(0.4f, 1)})));
            break;
    }
}

// The ring ripples outward and starts again from 0 on meeting the marker. At agility 0 it grows by
// 1 a second, so a marker at scale 2 is reached in about two seconds.
void PlayerSprite::onUpdatechargeEff(float dt) {
    const float scale = _ring->getScale() + (getAgility() / kStatScale * 3 + 1) * dt;
    _ring->setScale(scale < _marker->getScale() ? scale : 0);
}
