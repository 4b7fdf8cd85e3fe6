/*
 * Assembles a modal dialog from a dimming backdrop, a button menu and a message label, and starts
 * hidden. The background picture arrives later through setBgSprite, and until then updateView has
 * nothing to measure and returns. A new background or button triggers a new layout, while a
 * changed margin waits for the next updateView. fadeIn and fadeOut run actions on the backdrop and
 * the background, and the end of the backdrop's fade is what hides the dialog.
 */
#include "Classes/Parts/menu/DialogSprite.h"

#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Utils/Utils.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// ui::add uses a tag as the drawing order too, so the backdrop's menu must stay below the
// background, and the buttons and message above it.
enum Tag { kTagBackdropMenu, kTagBackdrop, kTagBackground, kTagMenu, kTagMessage };

// Both come before every ordinary menu.
constexpr int kButtonPriority = -151;
// The lower number is asked first, so a tap on a button reaches it before the backdrop can take
// it.
constexpr int kBackdropPriority = -150;

constexpr std::uint8_t kBackdropOpacity = 80;
constexpr float kShrunkScale = 0.95f;
constexpr float kScaleSeconds = 0.05f;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

bool DialogSprite::init() {
    if (!Sprite::init()) return false;
    _backdrop = PictureItem::create(ColorLayer::create(kBlack, kBackdropOpacity), nullptr, nullptr,
                                    [this](MenuItem* item) { onBlackTapped(item); });
    _backdrop->setTag(kTagBackdrop);
    ui::add(this, kTagBackdropMenu, Menu::create({_backdrop}))->setTouchPriority(kBackdropPriority);

    _menu = ui::add(this, kTagMenu, ui::menu());
    _menu->setTouchPriority(kButtonPriority);

    _message = ui::add(this, kTagMessage, ui::label(), Anchor::kTop);
    _message->setAlignment(TextAlignment::Center);
    setVisible(false);
    return true;
}

void DialogSprite::setBgSprite(Node* background) {
    // Without this return, setting the same node again would detach it just before it is added
    // back.
    if (background == _background) return;
    removeChild(_background);
    _background = background;
    if (background) ui::add(this, kTagBackground, background, Anchor::kCenter);
    updateView();
}

void DialogSprite::addBtn(MenuItem* button) {
    _menu->addChild(button)->setAnchorPoint(Anchor::kBottomLeft);
    updateView();
}

void DialogSprite::updateView() {
    if (!_background) return;
    _background->setPosition(Utils::getCenterPos());
    // Read after the move, because the box follows the position.
    const Rect box = _background->getBoundingBox();
    _message->setPosition({box.midX(), box.maxY() - _margin});

    // Starting one gap below zero cancels the gap counted after the last button: two buttons 100
    // wide give -16 + 116 + 116 = 216, so the row starts 108 left of the middle.
    float rowWidth = -_btnMargin;
    for (const Node* button : _menu->getChildren()) rowWidth += button->getContentSize().width + _btnMargin;
    float x = box.midX() - rowWidth / 2;
    for (Node* button : _menu->getChildren()) {
        button->setPosition({x, box.minY() + _margin});
        x += button->getContentSize().width + _btnMargin;
    }
}

void DialogSprite::fadeIn() {
    setVisible(true);
    _menu->setTouchEnabled(true);
    // A fade-out still under way would end by hiding the dialog that has just been shown.
    _backdrop->stopAllActions();
    _backdrop->setOpacity(0);
    _backdrop->runAction(act::fadeIn(kFadeSeconds));

    if (!_background) return;
    _background->stopAllActions();
    _background->setVisible(true);
    _background->setScale(kShrunkScale);
    // The last fadeOut left the opacity at 0.
    _background->setOpacity(ui::kSolid);
    _background->runAction(act::sequence({act::scaleTo(kScaleSeconds, 1), act::call([this] { onFadeInEnd(); })}));
}

void DialogSprite::fadeOut() {
    // The buttons linger while it fades, and a quick second tap must not answer again.
    _menu->setTouchEnabled(false);
    _backdrop->stopAllActions();
    _backdrop->runAction(act::sequence({act::fadeOut(kFadeSeconds), act::call([this] { onFadeOutEnd(); })}));

    if (!_background) return;
    _background->stopAllActions();
    // Shrinks for 0.05 s and then vanishes at once, before the backdrop's 0.1 s fade ends and
    // hides the whole dialog.
    _background->runAction(act::sequence({act::scaleTo(kScaleSeconds, kShrunkScale), act::fadeTo(0, 0)}));
}
