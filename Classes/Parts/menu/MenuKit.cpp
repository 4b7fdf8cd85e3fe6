/*
 * Small factories and helpers that give the menu screens a common look, and short ways to the
 * sound and game managers. The factories return nodes that have no parent yet, and the caller adds
 * and places them.
 */
#include "Classes/Parts/menu/MenuKit.h"

#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Utils/Common.h"
#include "engine/core/Format.h"

using namespace engine;

namespace ui {

Label* label(std::string_view text) {
    Label* label = Label::create(text, kFontText);
    // This is the game's own scale, and a later setScale on the label replaces it.
    label->setScale(ZQVMainManager::getGameManager()->getScale());
    return label;
}

Menu* menu(std::initializer_list<MenuItem*> items) {
    return place(Menu::create(items), Anchor::kBottomLeft);
}

PictureItem* button(const std::string& stem, MenuItem::Callback callback, ButtonKind kind) {
    auto* button = make<PictureItem>();
    setButtonFrames(button, stem, kind);
    button->setCallback(std::move(callback));
    return button;
}

void setButtonFrames(PictureItem* button, const std::string& stem, ButtonKind kind) {
    button->setFrames(stem + "_u.png", stem + "_d.png", kind == ButtonKind::Switchable ? stem + "_dis.png" : "");
}

PictureItem* tapArea(Size size, MenuItem::Callback callback) {
    // With opacity 0 the red never shows; the layer is there to give the item its size.
    return PictureItem::create(ColorLayer::create({255, 0, 0}, 0, size), nullptr, nullptr, std::move(callback));
}

ColorLayer* blackPlate() {
    // Has no size until fitPlate gives it one.
    return ColorLayer::create(kBlack, kSolid, {});
}

void fitPlate(Node* plate, const Node* content, float margin) {
    // The box is in the parent's coordinates, so plate and content must share a parent. Content 40
    // wide at x = 100 with a margin of 4 gives a plate 48 wide at x = 96; the height is not
    // widened.
    const Rect box = content->getBoundingBox();
    plate->setContentSize({box.size.width + 2 * margin, box.size.height});
    plate->setPosition(box.origin - Vec2{margin, 0});
}

std::string attackAreaText(int min, int max) {
    // The maximum is padded to two places, so 1 and 3 give "1   3", and 0 and 3 give the same
    // without the 1.
    return format("%s  %2d", min >= 1 ? std::to_string(min) : "", max);
}

void playEffect(EffectId id) {
    ZQVMainManager::getSoundManager()->playEff(id);
}

void playMenuMusic() {
    constexpr float kVolume = 0.5f;
    ZQVSoundManager* sound = ZQVMainManager::getSoundManager();
    if (!sound->isPlayBgmId(kBgmMode)) sound->playBgm(kBgmMode);
    // Set even when the music is already playing, as its volume may have been changed since.
    sound->setBgmVolume(kVolume);
}

bool changeScene(Scene* scene) {
    if (scene) ZQVMainManager::getGameManager()->changeScene(scene);
    return scene != nullptr;
}

}  // namespace ui
