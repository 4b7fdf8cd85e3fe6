// What the battle field shows: numbers, flying pieces, the hammer's impact and the views of the three endings.

#include <algorithm>
#include <cmath>

#include "Classes/Layers/battle/GameMainLayer.h"
#include "Classes/Parts/battle/Pieces.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/Utils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

// Tags the shake so that a new one can find and stop the one still running.
constexpr int kShakeAction = 1;

constexpr float kDamageScale = 0.7f;
constexpr float kDamageDigitPitch = 2.75f;  // Dots, like the next two.
constexpr float kGainDigitPitch = 2;
constexpr float kGainGap = 0.5f;
constexpr float kGainScale = 0.5f;

/// With so many pieces in the air, a hit sheds only one more.
constexpr std::size_t kCrowdedPieceCnt = 100;
constexpr Throw kStarThrow{64, 48, 4, 0.8f};
constexpr Color kStarColors[] = {{255, 255, 160}, {255, 200, 160}, {255, 190, 220}};

// The anchor decides which point of the picture lands on the position, so callers can centre a
// glyph or align it by its left or right edge.
Sprite* addGlyph(Node& popUp, std::string_view frame, float scale, Vec2 anchor, Vec2 position) {
    Sprite* glyph = popUp.addChild(Sprite::create(frame));
    glyph->setScale(scale);
    glyph->setAnchorPoint(anchor);
    glyph->setPosition(position);
    return glyph;
}

/// Lays the digits out leftward from the last one, which is anchored at `lastX`.
void addDigits(Node& popUp, std::string_view digits, float scale, float anchorX, float lastX, float pitch,
               Color color) {
    // For 125 with the last digit at 10 and a pitch of 2, the 5 goes to 10, the 2 to 8 and the 1
    // to 6.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, lastX -= pitch) {
        const std::string frame = format("game_damage_%s.png", std::string(1, *digit));
        addGlyph(popUp, frame, scale, {anchorX, 0}, {lastX, 0})->setColor(color);
    }
}

/// Writes a gain and its unit from `x` on, unless there is none, and returns where the row now ends.
float addGain(Node& popUp, float x, int amount, std::string_view unitFrame, Color color) {
    if (amount <= 0) return x;
    const std::string digits = std::to_string(amount);
    // The digits hang by their right edge and the unit by its left, so both meet here. Three
    // digits from 0 on give 0.5 + 2 * 3 = 6.5, with the digits' right edges at 2.5, 4.5 and 6.5.
    const float unitX = x + kGainGap + kGainDigitPitch * digits.size();
    addDigits(popUp, digits, kGainScale, 1, unitX, kGainDigitPitch, color);
    Sprite* unit = addGlyph(popUp, unitFrame, kGainScale, {0, 0}, {unitX, 0});
    unit->setColor(color);
    return unit->getBoundingBox().maxX();
}

// Waits 0.2 seconds, then takes 0.4 to go from the node's present opacity to the given one, so the
// caller sets the starting opacity first.
void fadeAfterABreath(Node& node, std::uint8_t opacity) {
    node.runAction(act::sequence({act::delay(0.2f), act::fadeTo(0.4f, opacity)}));
}

}  // namespace

// Has to be the last step of a sequence, because the handlers remove the node that runs it. The
// lambda holds this layer by plain pointer, so the node must not outlive the layer.
ActionPtr GameMainLayer::endWith(EndHandler handler) {
    return act::callWithNode([this, handler](Node* node) { (this->*handler)(node); });
}

void GameMainLayer::showDamage(Vec2 position, const DamageEntity* damage) {
    Node* popUp = _world->addChild(BatchNode::create(10), kDamageOrder);
    popUp->setPosition(position);
    // Rounds to a whole number: 12.6 shows as 13, and 0.4 as a single 0. There is at least one
    // character, so the size minus one below cannot wrap around.
    const std::string digits = format("%.0f", damage->getDamage());
    // Centres the row on the position. Three digits put the last at 2 * 2.75 / 2 = 2.75 and the
    // others at 0 and -2.75; a single digit stands at 0.
    addDigits(*popUp, digits, kDamageScale, 0.5f, (digits.size() - 1) * kDamageDigitPitch / 2, kDamageDigitPitch,
              kWhite);
    // A hit that is both guarded and critical shows the guard mark alone.
    if (damage->getIsDefense() || damage->getIsCritical()) {
        addGlyph(*popUp, damage->getIsDefense() ? "game_guard.png" : "game_critical.png", kDamageScale, {0.5f, 0},
                 {0, 3});
    }
    // One hop on the spot, 3 dots high, then a short rest; the number is gone after half a second.
    popUp->runAction(
        act::sequence({act::jumpBy(0.3f, {}, 3), act::delay(0.2f), endWith(&GameMainLayer::onShowDamageEnded)}));
}

void GameMainLayer::showScore(Vec2 position, int points, int exp, int money) {
    Node* popUp = _world->addChild(BatchNode::create(10), kScoreOrder);
    // Each call starts where the one before it ended. A gain of zero returns its start unchanged,
    // so it leaves no gap in the row.
    float width = addGain(*popUp, 0, points, points > 1 ? "game_get_pts.png" : "game_get_pt.png", kColorScore);
    width = addGain(*popUp, width, exp, "game_get_exp.png", kColorExp);
    width = addGain(*popUp, width, money, "game_get_g.png", kColorMoney);
    // The row was built rightward from 0, so half its width is taken off to centre it: a row 12
    // dots wide starts 6 to the left. With no gains the pop-up is empty, and still removes itself.
    popUp->setPosition(position - Vec2{width / 2, 0});
    // The fade takes no time: the row turns slightly transparent at the moment it starts to rise.
    popUp->runAction(act::sequence({act::delay(0.1f), act::fadeTo(0, 200), act::moveBy(0.2f, {0, 1}), act::delay(0.25f),
                                    endWith(&GameMainLayer::onShowScoreEnd)}));
}

void GameMainLayer::showBlockPiece(Vec2 position, float power) {
    Node& pieces = *_world->getChildByTag(kBlockPiecesTag);
    // The crowd is counted once per hit, before throwing. A hit at 99 pieces still sheds its full
    // number, so the total can pass the limit.
    const int count = pieces.getChildren().size() < kCrowdedPieceCnt ? blockPieceCnt(power) : 1;
    for (int i = 0; i < count; ++i) throwBlockPiece(pieces, position, endWith(&GameMainLayer::onShowBlockPieceEnded));
}

void GameMainLayer::showAttackPiece(Vec2 position, float /*power*/) {
    if (_hero->getWeaponId() != WeaponId::kToy) return;
    for (int i = 0; i < 3; ++i) {
        Sprite* star = Sprite::create("game_hammer_eff_attack_101.png");
        _world->getChildByTag(kAttackPiecesTag)->addChild(star);
        star->setColor(kStarColors[Utils::getRandom(std::ssize(kStarColors) - 1)]);
        star->setScale(0.4f + 0.1f * Utils::getRandom(4));
        throwPiece(*star, position, kStarThrow, endWith(&GameMainLayer::onShowAttackPieceEnded));
    }
}

// Starts the pictures for one swing at the hammer's x, on the ground. They are anchored at the
// middle of their foot, so they grow upward and to both sides from half size. Flame and spark
// belong to area attacks alone.
void GameMainLayer::showHammerEffects(const AttackEntity& attack) {
    const Vec2 impact{_hero->getHammerCenterPositionX(), 0};
    const auto play = [&](std::string_view frame, Tag tag, std::vector<ActionPtr> steps) {
        Sprite* effect = addToWorld(Sprite::create(frame), tag);
        effect->setAnchorPoint({0.5f, 0});
        effect->setPosition(impact);
        effect->setScale(0.5f);
        // Added here for every picture, so the lists passed in hold just the motion.
        steps.push_back(endWith(&GameMainLayer::onPlayerAttackEffEnded));
        effect->runAction(act::sequence(std::move(steps)));
    };

    // The stronger the hero, the larger and slower.
    const float might = std::min(attack.getBaseAttack() / HpSprite::kStatScale, 1.0f);
    // Half the full might gives 0.075 seconds and a height of 1.25. Since might is capped at 1,
    // these end at 0.1 seconds and a height of 2, however strong the hero grows.
    const float time = 0.05f + 0.05f * might;
    const float height = 0.5f + 1.5f * might;
    play("game_hammer_impact_01.png", kImpactTag, {act::scaleTo(time, height), act::fadeOut(0.05f)});
    if (attack.getIsAttackArea()) {
        play("game_hammer_flame_01.png", kFlameTag,
             {act::delay(0.1f), act::scaleTo(time, 0.5f + 0.5f * might, height), act::fadeOut(0.05f)});
        // Without a fade, the spark vanishes as soon as it has reached its size.
        play("game_hammer_spark_01.png", kSparkTag,
             {act::delay(0.03f), act::scaleTo(0.05f + 0.1f * might, 0.5f + might)});
    }
    showAttackPiece(impact, 1);
}

void GameMainLayer::shake() {
    // The moves below are relative and add up to zero (-8 + 12 - 4) only if they run to the end. A
    // shake cut short would leave the layer displaced, so the height is reset before the next one.
    setPositionY(0);
    stopActionByTag(kShakeAction);
    runAction(act::sequence({act::moveBy(0.04f, {0, -8}), act::moveBy(0.08f, {0, 12}), act::moveBy(0.03f, {0, -4})}),
              kShakeAction);
}

// The camera is capped at 0, so near the start he is not centred: with the middle of the screen at
// pixel 320 and him at pixel 100, 220 becomes 0.
void GameMainLayer::showClear() {
    _hero->runGlad();
    // The score attack can end at its first wall, and no darkness hides that the ground begins just behind.
    panTo(std::min(getCameraOn(_hero->getBoundingBox().midX()), 0.0f));
}

void GameMainLayer::showTimeup() {
    // The light falls where he stood before he slumped.
    const Vec2 center = _hero->getBoundingBox().center();
    _hero->runFeelDown();
    darkenAround(center);
}

void GameMainLayer::showDie() {
    darkenAround(_hero->getBoundingBox().center());
}

/// The world goes dark around him but for a spotlight.
void GameMainLayer::darkenAround(Vec2 center) {
    Node* dark = _world->getChildByTag(kDarkTag);
    Node* light = _world->getChildByTag(kLightTag);
    // Half the width is taken off to bring the middle of the veil over him; its height on the
    // field stays as it is.
    dark->setPositionX(center.x - dark->getContentSize().width / 2);
    light->setPosition(center);
    for (Node* node : {dark, light}) {
        node->setVisible(true);
        // Cleared in the same step that makes the node visible, so it fades in instead of flashing
        // up.
        node->setOpacity(0);
        fadeAfterABreath(*node, 255);
    }
    // Where there is a colour over the field, it goes at the same pace as the darkness comes, so
    // the two do not add up.
    if (_cover) fadeAfterABreath(*_cover, 0);
    panTo(getCameraOn(center.x));
}

// Takes dots and returns pixels, because the container is placed in pixels while its contents are
// measured in dots. With the middle of the screen at 320, a point 500 pixels into the container
// gives -180. Rounding down keeps whole pixels.
float GameMainLayer::getCameraOn(float x) const {
    return std::floor(Utils::getCenterPos().x - Utils::dotToPixel(x));
}

// Moves to an absolute x, and keeps the height that the container has at the call.
void GameMainLayer::panTo(float cameraX) {
    _world->runAction(act::moveTo(0.4f, {cameraX, _world->getPositionY()}));
}
