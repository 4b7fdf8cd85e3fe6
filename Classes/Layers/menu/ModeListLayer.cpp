/*
 * Lays out the message window, the command plate and the list, and keeps the id of the row tapped
 * last. A tap in the list comes back through `onListClicked`, where a subclass reacts to it. The
 * button isn't made by `init`: a subclass has to call `addCmdButton` before its first
 * `setCmdEnabled`, which uses the button unchecked.
 */
#include "Classes/Layers/menu/ModeListLayer.h"

#include "Classes/Parts/menu/MenuKit.h"

using namespace engine;

namespace {

enum Tag { kTagMessage, kTagCmdPlate, kTagList };

/// The message's frame and the command plate are two halves of one row, and each picture spans all of it.
constexpr Vec2 kRowTop{160, 342};
constexpr Vec2 kCmdButtonPosition{244, 340};

}  // namespace

bool ModeListLayer::init() {
    if (!ModeScreen::init()) return false;
    addChild(ui::place(Sprite::create("mode_msg.png"), Anchor::kTop, kRowTop));
    _message = ui::add(this, kTagMessage, make<RpgLabel>());
    _message->setBgVisible(false);
    _message->setPosition(kStripOrigin);
    _cmdPlate = ui::add(this, kTagCmdPlate, Sprite::create("mode_btn_bg.png"), Anchor::kTop, kRowTop);

    // `createList` is virtual and runs from `init` rather than a constructor, so a subclass's own
    // list is the one made.
    _list = ui::add(this, kTagList, createList());
    _list->setTarget([this](ListMenuItem* row) { onListClicked(row); });
    return true;
}

void ModeListLayer::initView() {
    clearChoice();
    _list->initView();
}

void ModeListLayer::updateView() {
    _list->updateView();
    updateStrip();
}

// The choice is held twice, as the id here and in the list, and both have to be cleared together.
void ModeListLayer::clearChoice() {
    _chosenId = ListMenuItem::kNoId;
    _list->clearChosenId();
}

void ModeListLayer::addCmdButton(int menuTag, const char* stem, MenuItem::Callback callback) {
    _cmdButton = ui::button(stem, std::move(callback), ui::ButtonKind::Switchable);
    // A menu tagged 103, as in the shops, gives its button the tag 104, so a subclass should keep
    // that number free.
    ui::add(ui::add(this, menuTag, ui::menu()), menuTag + 1, _cmdButton, Anchor::kTopLeft, kCmdButtonPosition);
}

void ModeListLayer::setCmdEnabled(bool enabled) {
    _cmdButton->setEnabled(enabled);
    _cmdPlate->setOpacity(ui::solidIf(enabled));
}

void ModeListLayer::showGuide(std::string text) {
    _message->clearMsg();
    _message->addParagraph(std::move(text));
    // Sets the typing going; adding the paragraph only queues it.
    _message->nextMsg();
}
