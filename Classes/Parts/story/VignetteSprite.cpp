/*
 * Sets up one scene when create is called and then lets actions play it. The pictures all pass
 * through addFadingIn, which fades them in over a second and adds them as children, so the order
 * of the calls is the drawing order, backdrop first. An actor also changes pictures without end,
 * while its moves and hops run beside that as separate actions.
 */
#include "Classes/Parts/story/VignetteSprite.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/story/Staging.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

std::string frameOf(std::string_view name) {
    return format("event_ep3_cleared_%s.png", name);
}

ActionPtr hop(float seconds, float height, int hops) {
    return act::jumpBy(seconds, {}, height, hops);
}

}  // namespace

VignetteSprite* VignetteSprite::create(int index) {
    VignetteSprite* vignette = make<VignetteSprite>();
    switch (index) {
        case 0: vignette->playMeadow(); break;
        case 1: vignette->playShore(); break;
        case 2: vignette->playSquare(); break;
        case 3: vignette->playGrave(); break;
        case 4: vignette->playHammerAtRest(); break;
    }
    return vignette;
}

/// The boar is still chasing things.
void VignetteSprite::playMeadow() {
    addBackdrop("01_bg");
    // All three go nine tiles to the left in eight seconds (13 to 4, 7 to -2, 9 to 0), so the boar
    // never gains on the others.
    addActor("01_boss", 13, 0.3f)->runAction(act::moveTo(8, tile(4)));
    addActor("01_bee", 7, 0.2f)->runAction(act::moveTo(8, tile(-2)));
    addActor("01_rabbit", 9, 0.25f)->runAction(act::moveTo(8, tile(0)));
}

/// The octopus brings his lantern to the starfish.
void VignetteSprite::playShore() {
    addBackdrop("02_bg");
    addActor("02_boss", 11, 0.5f)->runAction(act::easeSineOut(act::moveTo(3, tile(6))));
    // The octopus arrives after 3 seconds. The starfish at 2.7 hops twice from 4 to 5, and this
    // one once from 5.2 to 5.7.
    addActor("02_starfish", 1.5f, 0.4f)->runAction(after(5.2f, hop(0.5f, 4, 1)));
    addActor("02_starfish", 2.7f, 0.4f)->runAction(after(4, hop(1, 4, 2)));
}

/// The hero jumps for joy, and his statue topples.
void VignetteSprite::playSquare() {
    addBackdrop("03_bg");
    Sprite* hero = addActor("03_player", 8, 0.5f);
    hero->setFlipX(true);
    hero->runAction(after(3.5f, hop(0.5f, 8, 1)));

    Sprite* headman = addActor("03_headman", 2.5f, 0.4f);
    // Half a second after the statue starts to fall, which itself begins as the hero lands at 4
    // seconds.
    headman->runAction(after(4.5f, act::call([headman] { onCredit3HeadmanUpdate(headman); })));

    const ActionPtr topple = act::spawn({act::rotateBy(0.25f, -90), act::moveBy(0.25f, {0, 4})});
    addProp("03_statue", 5.2f)->runAction(after(4, act::easeExponentialIn(topple)));
}

void VignetteSprite::onCredit3HeadmanUpdate(Sprite* headman) {
    // Without this the endless change of pictures would soon replace the frame set below.
    headman->stopAllActions();
    headman->setFrame(frameOf("03_headman_03"));
}

void VignetteSprite::playGrave() {
    addBackdrop("04_bg");
    addActor("04_tree", 7, 0.4f);
    addProp("04_tomb", 5);
    addActor("04_player", 3, 0.5f);
}

/// Whichever hammer the player carried last.
void VignetteSprite::playHammerAtRest() {
    constexpr float kLean = 30;
    constexpr std::uint8_t kShadowOpacity = 51;
    const Vec2 grip = addBackdrop("05_bg")->getBoundingBox().center() + Vec2{-4, -13.5f};
    const std::string hammer =
        format("game_hammer_%02d.png", AppData::sharedInstance()->getPlayerData()->getWeaponId());

    // The shadow is the same picture in black, a dot to the right and below, and fades in only to
    // 51 of 255, a fifth. It is added first so that the hammer covers it.
    Sprite* shadow = addFadingIn(pictureAt(hammer, grip + Vec2{1, -1}), kShadowOpacity);
    shadow->setColor(kBlack);
    shadow->setRotation(kLean);
    addFadingIn(pictureAt(hammer, grip))->setRotation(kLean);
    addBackdrop("05_fg");
}

Sprite* VignetteSprite::addBackdrop(std::string_view name) {
    return addFadingIn(pictureAt(frameOf(name), tile(0, -1), Anchor::kBottomLeft));
}

Sprite* VignetteSprite::addProp(std::string_view name, float tileX) {
    return addFadingIn(pictureAt(frameOf(name), tile(tileX)));
}

Sprite* VignetteSprite::addActor(std::string_view name, float tileX, float secondsPerFrame) {
    Sprite* actor = addProp(std::string(name) + "_01", tileX);
    // The name is an argument of format, so its own %02d comes through unfilled for alternate to
    // number: "01_bee" gives "event_ep3_cleared_01_bee_%02d.png".
    actor->runAction(alternate(frameOf(std::string(name) + "_%02d"), secondsPerFrame));
    return actor;
}

Sprite* VignetteSprite::addFadingIn(Sprite* picture, std::uint8_t opacity) {
    fadeInAfter(picture, 0, 1, opacity);
    return addChild(picture);
}
