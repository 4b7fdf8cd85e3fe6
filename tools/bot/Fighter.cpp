/*
 * Decides in each frame whether the finger goes down, comes up or stays. Enemies are watched
 * first, so a new warning already counts for the move in the same frame. A swing happens on
 * release, and the length of the hold sets its charge and thereby its reach. While a guard is
 * counting down, a held finger is let go early and a raised one stays up.
 */
#include "tools/bot/Fighter.h"

#include <algorithm>

#include "Classes/Utils/Utils.h"

namespace bot {
namespace {

// In frames. Together the first two make six taps a second.
constexpr int kTapHold = 4;
constexpr int kRest = 6;
// In ascending order, because the longest hold is taken from the end.
constexpr int kHolds[] = {kTapHold, 16, 24, 32, 40, 50, 60, 75, 90};
constexpr int kLongestHold = kHolds[std::size(kHolds) - 1];
/// A hold begins to charge after so long.
constexpr int kUnchargedFrames = 12;
/// From the end of an enemy's squash to its blow.
constexpr int kWindUpFrames = 9;

constexpr float kWaveDotsPerFrame = 4;
/// Below this share of his hit points the hero stops trading blows.
constexpr float kHurtRate = 0.6f;

// The first 12 frames count for nothing: a hold of 60 charges for 48 frames, or 0.8 seconds.
float chargeAfter(const PlayerSprite& hero, int heldFrames) {
    return hero.getChargeRate(std::max(heldFrames - kUnchargedFrames, 0) / double{drive::Driver::kFramesPerSecond});
}

}  // namespace

void Fighter::playFrame() {
    watchEnemies();
    moveFinger();
    _hand.waitFrames(1);
}

void Fighter::moveFinger() {
    if (_hand.isPressing()) {
        ++_heldFrames;
        if (!isReadyToSwing()) return;
        _hand.release();
        _restFrames = kRest;
    } else if (--_restFrames <= 0 && _guardFrames == 0 && _hero.getControlEnable()) {
        _hand.press();
        _heldFrames = 0;
    }
}

bool Fighter::isReadyToSwing() const {
    // Even a guard waits for this, so that each press lasts at least as long as a tap.
    if (_heldFrames < kTapHold) return false;
    if (_guardFrames > 0) return true;
    // Charging on the way to the next obstacle costs nothing.
    const bool isWalking = _hero.getPositionX() < _hero.getWalkPositionX();
    // With nobody in reach he goes on charging as he walks.
    if (isWalking && countHits(_heldFrames) == 0) return false;
    return _heldFrames >= chooseHold();
}

int Fighter::countHits(int heldFrames) const {
    const float charge = chargeAfter(_hero, heldFrames);
    const float reach = _hero.getAttackDistance(charge);
    const bool isArea = charge > 0 || _hero.getAttackAreaMin() > 0;
    int hits = 0;
    for (const ObjectSprite* object : _field.getStageSprite()->getEnemyArr()) {
        const engine::Vec2 offset = object->getCollisionPosition() - _hero.getPosition();
        const bool isHit = object->getIsLive() && offset.length() < reach;
        // An uncharged blow without an area is decided by the first object alone, and misses if
        // that is a tile or more above him.
        if (!isArea) return isHit && offset.y < Utils::tileToPixel(1);
        // Relies on the objects being ordered from left to right: those after this one are farther
        // away still.
        if (offset.x > 2 * reach) break;
        hits += isHit;
    }
    return hits;
}

// Compares hits per frame, rest included. A tap that hits one scores 1 / (4 + 6) = 0.1, and a hold
// of 24 that hits two about 0.07 before its bonus, so the tap wins. Ties go to the shorter hold,
// and with no hits the longest stays.
int Fighter::chooseHold() const {
    int best = kLongestHold;
    float bestRate = 0;
    for (const int hold : kHolds) {
        const float bonus = 1 + chargeAfter(_hero, hold) * (0.1f + 0.01f * _hero.getWeaponChargePer());
        const float rate = countHits(hold) * bonus / (hold + kRest);
        if (rate <= bestRate) continue;
        best = hold;
        bestRate = rate;
    }
    return best;
}

void Fighter::watchEnemies() {
    _guardFrames = std::max(_guardFrames - 1, 0);
    if (_hero.getHpRate() >= kHurtRate) return;
    for (const ObjectSprite* object : _field.getStageSprite()->getEnemyArr()) {
        // Stretched beyond its normal height, the enemy has left its squash and is about to
        // strike.
        const bool isWindingUp = object->getIsLive() && object->getScaleY() > 1;
        if (!isWindingUp) continue;
        const float distance = (object->getCollisionPosition() - _hero.getPosition()).length();
        // The farther the enemy, the later its wave arrives: at 100 dots the guard lasts 9 + 25 =
        // 34 frames. The longest wait wins when several strike.
        _guardFrames = std::max(_guardFrames, kWindUpFrames + static_cast<int>(distance / kWaveDotsPerFrame));
    }
}

}  // namespace bot
