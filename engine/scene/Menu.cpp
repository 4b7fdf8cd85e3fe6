/*
 * Buttons, and the menu that tracks a finger over them. Once claim has accepted a touch, follow
 * moves the selection to whichever item lies under the finger, and letGo clears it before
 * activating the item there. All three find items through itemAt, and select tells items of
 * changes through selected and unselected. A PictureItem answers those calls by choosing which of
 * its pictures is visible.
 */
#include "engine/scene/Menu.h"

#include "engine/scene/Sprite.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
    auto* item = make<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

void MenuItem::activate() {
    // Called through a copy, since the callback may replace itself.
    if (_enabled && _callback) Callback{_callback}(this);
}

PictureItem* PictureItem::create(Node* normal, Node* pressed, Node* disabled, Callback callback) {
    auto* item = make<PictureItem>();
    item->setPictures(normal, pressed, disabled);
    item->setCallback(std::move(callback));
    return item;
}

PictureItem* PictureItem::create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                                 Callback callback) {
    auto* item = make<PictureItem>();
    item->setFrames(normal, pressed, disabled);
    item->setCallback(std::move(callback));
    return item;
}

void PictureItem::setPictures(Node* normal, Node* pressed, Node* disabled) {
    // The old pictures come off first, even one that is passed in again; the loop below then adds
    // it back. removeChild ignores null.
    for (Node* old : {_normal.get(), _pressed.get(), _disabled.get()}) removeChild(old);
    _normal = normal;
    _pressed = pressed;
    _disabled = disabled;
    for (Node* picture : {normal, pressed, disabled}) {
        // One node may serve several states. By its second turn it is already a child here, and
        // attaching it again would fail the assertion.
        if (picture && picture->getParent() != this) addChild(picture, 0)->setAnchorPoint({0, 0});
    }
    setContentSize(normal ? normal->getContentSize() : Size{});
    showPictureForState();
}

void PictureItem::setFrames(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    const auto sprite = [](std::string_view name) { return name.empty() ? nullptr : Sprite::create(name); };
    setPictures(sprite(normal), sprite(pressed), sprite(disabled));
}

void PictureItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showPictureForState();
}

void PictureItem::selected() {
    MenuItem::selected();
    showPictureForState();
}

void PictureItem::unselected() {
    MenuItem::unselected();
    showPictureForState();
}

void PictureItem::showPictureForState() {
    // Disabled outranks pressed. The loop below compares pointers, so a picture shared by two
    // states stays visible in both.
    const Node* wanted = !isEnabled() ? _disabled : isSelected() ? _pressed : _normal;
    if (!wanted) wanted = _normal;
    for (Node* picture : {_normal.get(), _pressed.get(), _disabled.get()}) {
        if (picture) picture->setVisible(picture == wanted);
    }
}

// Draws nothing itself, but runs before the pictures are visited, since they have order 0. A new
// colour therefore reaches them in the same frame.
void PictureItem::draw(Renderer& /*renderer*/, const Transform& /*toScreen*/) {
    for (Node* picture : {_normal.get(), _pressed.get(), _disabled.get()}) {
        if (picture) picture->setTint(getDrawColor());
    }
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    auto* menu = make<Menu>();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    // A menu is placed by its bottom left corner, so the origin for its items lands mid-screen: at
    // (480, 320) on a 960 by 640 design.
    setPosition(Rect{{}, getContentSize()}.center());
    setTouchEnabled(true);
}

bool Menu::claim(const Touch& touch) {
    if (_isTracking) return false;
    select(itemAt(touch.location));
    _isTracking = _selectedItem != nullptr;
    return _isTracking;
}

void Menu::follow(const Touch& touch) {
    select(itemAt(touch.location));
}

void Menu::letGo(const Touch& touch, bool isCancelled) {
    // Held by a reference, because unselected or the callback may remove the item from the menu.
    const RefPtr<MenuItem> item = isCancelled ? nullptr : itemAt(touch.location);
    // Tracking ends before the callback runs, so the callback finds the menu ready for another
    // touch.
    _isTracking = false;
    select(nullptr);
    if (item) item->activate();
}

MenuItem* Menu::itemAt(Vec2 location) const {
    // Also covers a menu that is hidden, disabled or removed in mid-touch: follow then drops the
    // selection, and letGo fires nothing.
    if (!isOnStage() || !isTouchEnabled() || !isShown()) return nullptr;
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // The point is taken into the item's own space, so turned and scaled items are hit where
        // they are drawn.
        if (Rect{{}, item->getContentSize()}.contains(item->toScreen().inverse().apply(location))) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Moving within one item must not repeat its callbacks.
    if (item == _selectedItem) return;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = item;
    if (item) item->selected();
}

}  // namespace engine
