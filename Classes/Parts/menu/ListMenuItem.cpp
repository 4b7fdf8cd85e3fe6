/*
 * Draws a list row and keeps its look in step with touch and choice. The plate's opacity carries
 * the state: 0 at rest, kChosen when chosen and kPressed under a finger. A tap runs the base
 * class's activate, then records the id in the parent ListMenu, which calls setIsChose on its rows
 * so that the previous choice loses its look.
 */
#include "Classes/Parts/menu/ListMenuItem.h"

#include "Classes/Parts/menu/ListMenu.h"
#include "Classes/Parts/menu/MenuKit.h"

using namespace engine;

namespace {

enum Tag { kTagPlate = 101, kTagArrow, kTagName };

constexpr float kArrowX = 10;
constexpr float kNameX = 22;

// The plate's opacities.
constexpr std::uint8_t kPressed = 127;
constexpr std::uint8_t kChosen = 76;

}  // namespace

bool ListMenuItem::init() {
    if (!MenuItem::init()) return false;
    _plate = ui::add(this, kTagPlate, ColorLayer::create(kWhite, 0, {}));
    _arrow = ui::add(this, kTagArrow, Sprite::create("mode_arrow.png"), Anchor::kLeft);
    _name = ui::add(this, kTagName, ui::label(), Anchor::kLeft);
    return true;
}

void ListMenuItem::setContentSize(Size size) {
    MenuItem::setContentSize(size);
    _plate->setContentSize(size);
    // The children's places depend on the size, so setting the same anchor again lays them out
    // anew.
    setAnchorPoint(getAnchorPoint());
}

void ListMenuItem::setAnchorPoint(Vec2 anchor) {
    MenuItem::setAnchorPoint(anchor);
    const auto [width, height] = getContentSize();
    // The row's bottom left corner as seen from its anchor point. For a row of 308 by 30, a bottom
    // left anchor gives (0, 0) and puts the arrow at (10, 15), while a centred one gives (-154,
    // -15) and puts it at (-144, 0).
    const Vec2 origin{-width * anchor.x, -height * anchor.y};
    _plate->setPosition(origin);
    _arrow->setPosition(origin + Vec2{kArrowX, height / 2});
    _name->setPosition(origin + Vec2{kNameX, height / 2});
}

void ListMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    _arrow->setOpacity(ui::solidIf(enabled));
    _name->setOpacity(ui::solidIf(enabled));
}

void ListMenuItem::selected() {
    MenuItem::selected();
    _plate->setOpacity(kPressed);
}

void ListMenuItem::unselected() {
    MenuItem::unselected();
    // A finger that slides off the chosen row leaves it chosen.
    _plate->setOpacity(_isChose ? kChosen : 0);
}

void ListMenuItem::activate() {
    MenuItem::activate();
    // In any other kind of menu a tap still activates the row, but no choice is recorded.
    if (auto* menu = dynamic_cast<ListMenu*>(getParent())) {
        menu->setChosenId(_identifier);
        menu->updateView();
    }
}

void ListMenuItem::setIdentifier(int identifier) {
    _identifier = identifier;
    updateView();
}

void ListMenuItem::setIsChose(bool isChose) {
    _isChose = isChose;
    _plate->setOpacity(isChose ? kChosen : 0);
    // setEnabled writes this opacity too, so the later of the two calls decides how the arrow
    // looks.
    _arrow->setOpacity(ui::solidIf(isChose));
}
