/*
 * Stages the hero's walk-in, his costume changes and the pictures that come and go beside him.
 * init builds two branches: the scaled move sprite, whose children are placed in dots, and the
 * menu, which is placed in pixels. The costume button stays off until the walk ends. slideIn and
 * handToHero both take the current picture out of `_picture` before sending it away, so the next
 * call does not disturb it. During a hand-over `_isHandingOver` holds back the hero's update until
 * the picture arrives.
 */
#include "Classes/Parts/menu/ModeViewSprite.h"

#include <algorithm>

#include "Classes/Data/AppData.h"
#include "Classes/Parts/battle/PlayerSprite.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/Utils.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

enum Tag {
    kTagMoveSprite = 0,
    kTagBackground = 1,
    kTagMenu = 2,
    kTagWearButton = 5,
    kTagHero = 6,
    kTagRing = 7,
    kTagWearBubble = 8,
};
// Shares its value with kTagMoveSprite without a clash: pictures are children of the move sprite,
// not of the strip.
constexpr int kTagLeavingPicture = 0;

constexpr float kHeroRestTiles = 3.5f;
constexpr float kWearRingRate = 0.3f;
constexpr std::uint8_t kShadowOpacity = 80;

// Pixels.
constexpr Vec2 kWearButtonOffset{8, 0};
constexpr Vec2 kBubbleOffset{4, 0};
constexpr Vec2 kBubbleBob{0, 3};

// Seconds.
constexpr float kWalkIn = 0.6f;
constexpr float kSlide = 0.2f;
constexpr float kRingFade = 0.2f;
constexpr float kBob = 0.2f;
constexpr float kBobRest = 8;

float rightEdge() {
    return Utils::pixelToDot(Utils::getScreenSize().width);
}

}  // namespace

bool ModeViewSprite::init() {
    if (!Sprite::init()) return false;
    _moveSprite = ui::add(this, kTagMoveSprite, Sprite::create());
    _moveSprite->setScale(Utils::getPixelPerDot());
    _background = ui::add(_moveSprite, kTagBackground, Sprite::create(), Anchor::kBottomLeft);

    _hero = ui::add(_moveSprite, kTagHero, make<PlayerSprite>());
    _hero->setPosition({0, kGround});
    _hero->runKeep();

    _wearBubble = ui::add(_moveSprite, kTagWearBubble, Sprite::create("mode_wear_comment.png"));
    // Cancels the move sprite's scale, so the bubble is drawn at its own pixel size.
    _wearBubble->setScale(Utils::pixelToDot(1));
    _wearBubble->setVisible(false);

    // Used as dots: the hero takes it as it is, and the button converts it to pixels.
    const Vec2 rest{Utils::tileToPixel(kHeroRestTiles), kGround};
    _menu = ui::add(this, kTagMenu, ui::menu());
    _wearButton = ui::tapArea(_hero->getBoundingBox().size * Utils::getPixelPerDot(),
                              [this](MenuItem* button) { onWearTapped(button); });
    ui::add(_menu, kTagWearButton, _wearButton, Anchor::kBottomRight, Utils::dotToPixel(rest) + kWearButtonOffset);
    _wearButton->setVisible(false);
    _wearButton->setEnabled(false);

    _hero->animWalk();
    _hero->runAction(act::sequence({act::moveTo(kWalkIn, rest), act::call([this] { onWalkInEnded(); })}));
    return true;
}

bool ModeViewSprite::initWithBackground(std::string_view frame) {
    // The class name matters: subclasses call this from their own init, and a virtual call would
    // lead back there without end.
    if (!ModeViewSprite::init()) return false;
    _background->setFrame(frame);
    return true;
}

void ModeViewSprite::onEnter() {
    Sprite::onEnter();
    observe(kNotificationWearUpdate, [this](Ref* payload) { onWearUpdate(payload); });
}

void ModeViewSprite::updateView() {
    if (_hero && !_isHandingOver) _hero->updateView();
}

void ModeViewSprite::onWalkInEnded() {
    _wearButton->setVisible(true);
    _wearButton->setEnabled(true);
    _hero->runKeep();

    const Rect hero = _hero->getBoundingBox();
    _wearBubble->setPosition(Vec2{hero.midX(), hero.maxY()} + Utils::pixelToDot(kBubbleOffset));
    _wearBubble->setVisible(AppData::sharedInstance()->getIsNewWear());
    const Vec2 bob = Utils::pixelToDot(kBubbleBob);
    // Down and up cancel out, so the bubble does not drift. Two nods of 0.4 s and a rest of 8 s
    // make a cycle of 8.8 s.
    const ActionPtr nod = act::sequence({act::moveBy(kBob, -bob), act::moveBy(kBob, bob)});
    _wearBubble->runAction(act::repeatForever(act::sequence({act::repeat(nod, 2), act::delay(kBobRest)})));
}

void ModeViewSprite::onWearTapped(MenuItem* /*button*/) {
    const AppData* data = AppData::sharedInstance();
    PlayerData* player = data->getPlayerData();
    if (!player->changeWearId()) return;
    // The costume has just lost its "new" mark.
    data->getWearDataAtId(player->getWearId())->saveData(false);
    player->saveData(true);
    updateView();
    // By himself he would show it only at his next breath, after the ring.
    _hero->runKeep();
    showEffGet(kWearRingRate, kWhite);
    _wearBubble->setVisible(data->getIsNewWear());
    ui::playEffect(kEffWear);
}

void ModeViewSprite::showEffGet(float rate, Color color) {
    const Rect hero = _hero->getBoundingBox();
    Sprite* ring = ui::add(_moveSprite, kTagRing, Sprite::create("game_hammer_area_wh.png"), Anchor::kBottom,
                           {hero.midX(), hero.minY()});
    ring->setScale(0.1f);
    ring->setOpacity(0);
    ring->setColor(color);

    // The costume's rate of 0.3 gives a scale of 0.4 + 0.33 = 0.73, and a rate of 1 or more gives
    // 1.5.
    const float scale = 0.4f + 1.1f * std::min(rate, 1.0f);
    const float growSeconds = scale * 0.02f;
    // Waits unseen for as long as a picture's flight takes, so the ring opens on arrival.
    ring->runAction(act::sequence({act::delay(kSlide), act::fadeTo(0, ui::kSolid), act::scaleTo(growSeconds, scale),
                                   act::fadeTo(kRingFade, 0), act::removeSelf()}));
}

Sprite* ModeViewSprite::createWithShadow(std::string_view frame) {
    Sprite* picture = Sprite::create(frame);
    Sprite* shadow = picture->addChild(ui::place(Sprite::create(frame), Anchor::kBottomLeft, {1, -1}), -1);
    shadow->setColor(kBlack);
    shadow->setOpacity(kShadowOpacity);
    return picture;
}

Node* ModeViewSprite::takePicture() {
    if (_picture) {
        // Gives up the old tag, so that a lookup by it finds the next picture and not this one.
        _picture->setTag(kTagLeavingPicture);
        _picture->stopAllActions();
    }
    return std::exchange(_picture, nullptr);
}

void ModeViewSprite::slideIn(Sprite* picture, int zOrder, int tag, Vec2 rest) {
    const Vec2 entry{rightEdge(), rest.y};
    if (Node* old = takePicture()) {
        // Leaves at the newcomer's height, as `entry` takes its y from `rest`.
        old->runAction(act::sequence({act::moveTo(kSlide, entry), act::call([this, old] { onRemoveEnded(old); })}));
    }
    _picture = _moveSprite->addChild(picture, zOrder, tag);
    picture->setPosition(entry);
    picture->runAction(act::moveTo(kSlide, rest));
}

bool ModeViewSprite::handToHero(std::function<void(Node*)> onArrival) {
    Node* picture = takePicture();
    if (!picture) return false;
    _isHandingOver = true;
    const Vec2 hands{_hero->getBoundingBox().midX(), picture->getPositionY()};
    // The flag falls before `onArrival` runs, so an updateView in there gets through. A later
    // slideIn cannot stop this flight and leave the flag raised, because `_picture` no longer
    // points here.
    picture->runAction(act::sequence({act::moveTo(kSlide, hands), act::call([this] { _isHandingOver = false; }),
                                      act::callWithNode(std::move(onArrival))}));
    return true;
}
