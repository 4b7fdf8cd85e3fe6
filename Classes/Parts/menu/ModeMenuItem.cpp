/*
 * Composes a mode button from a plate, which is the item's own pair of frames, and an icon added
 * as a child. Changing the badge swaps the plate's frames and leaves the icon alone.
 */
#include "Classes/Parts/menu/ModeMenuItem.h"

#include "Classes/Parts/menu/MenuKit.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {
constexpr int kTagIcon = 101;
}

ModeMenuItem* ModeMenuItem::create(Node* icon, Callback callback, SizeType sizeType) {
    auto* item = make<ModeMenuItem>();
    item->initWithNormalSprite(icon, std::move(callback), sizeType);
    return item;
}

void ModeMenuItem::initWithNormalSprite(Node* icon, Callback callback, SizeType sizeType) {
    _sizeType = sizeType;
    setCallback(std::move(callback));
    // Comes before the icon is added, since centring needs the plate's width: an icon 40 wide on a
    // plate 60 wide stands at x = 10.
    showPlate();
    ui::add(this, kTagIcon, icon, Anchor::kBottomLeft,
            {(getContentSize().width - icon->getContentSize().width) / 2, 0});
}

void ModeMenuItem::setNewVisible(bool visible) {
    if (visible == _newVisible) return;
    _newVisible = visible;
    showPlate();
}

void ModeMenuItem::showPlate() {
    // The standard size without a badge gives the stem "mode_menu_std_1", from which the "_u.png"
    // and "_d.png" frames are named.
    ui::setButtonFrames(this, format("mode_menu_%s_%d", _newVisible ? "new" : "std", _sizeType), ui::ButtonKind::Plain);
}
