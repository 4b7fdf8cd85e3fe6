/*
 * Builds a message box out of labels and sprites and turns touches on it into a yes or a no. init
 * darkens what lies behind, centres the panel and shares out its box: addText fills the upper part
 * with the title, the wrapped message and the table, and addButtons fills the foot. addButtons
 * also sets the button pointers that touch compares with the finger's place. Between calls, touch
 * remembers in _pressed where the press began, so it has to see a press from its beginning to its
 * end.
 */
#include "desktop/Dialog.h"

#include <algorithm>
#include <cmath>

#include "Classes/Utils/Common.h"
#include "Classes/Utils/Utils.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace desktop {
namespace {

constexpr std::uint8_t kShadeOpacity = 150;

struct KeyLook {
    std::string_view frame;
    Color outline;
};
constexpr KeyLook kOrangeKey{"desktop_btn_yes", {156, 60, 28}};
constexpr KeyLook kBlueKey{"desktop_btn_no", {26, 34, 96}};

// Design pixels.
constexpr float kTextMargin = 14;
constexpr float kTableMargin = 22;
constexpr float kButtonBand = 47;  ///< The panel's darker foot.
constexpr float kPanelBorder = 3;
constexpr float kButtonY = 25;
constexpr float kButtonSpacing = 128;
constexpr float kCaptionRise = 1.5f;  ///< A key's face lies above its lip.
constexpr float kCaptionSink = 2;
constexpr float kLinePitch = 18;
constexpr float kTitleGap = 6;

/// Pixel lettering is sharp only when it starts on a whole pixel.
Label* addLabel(Node* parent, std::string_view text, Vec2 position, float anchorX, Color color) {
    Label* label = parent->addChild(Label::create(text, kFontText));
    const Size size = label->getContentSize();
    label->setAnchorPoint({0, 0});
    // The anchor is worked into the position by hand so that the lower left corner can be rounded.
    // A label 51 wide, centred on x 100, would start at 74.5 and starts at 75.
    label->setPosition({std::round(position.x - size.width * anchorX), std::round(position.y - size.height / 2)});
    label->setColor(color);
    return label;
}

/// Breaks at line feeds, and too long a line after its last space or Japanese comma; failing that, where it is full.
std::vector<std::string> wrap(const std::string& text, float width) {
    std::vector<std::string> lines;
    Label* ruler = Label::create("", kFontText);
    for (const std::string& paragraph : Utils::strSplit(text, kLineBreak)) {
        std::string line;
        std::size_t goodBreak = 0;
        for (std::string_view rest = paragraph; !rest.empty();) {
            // Both this and goodBreak are byte offsets taken between whole characters, so a cut
            // never splits a UTF-8 sequence.
            const std::size_t fitting = line.size();
            const char32_t character = takeCharacter(rest);
            appendCharacter(line, character);
            ruler->setString(line);
            // A space or comma does not itself trigger a break, even past the width. It stays with
            // the word before it, and the next character that is too wide breaks after it.
            if (character == U' ' || character == U'、') {
                goodBreak = line.size();
            } else if (ruler->getContentSize().width > width) {
                // If five letters fit, "aaa bbb" overflows at its second b. goodBreak is 4, so
                // "aaa" is stored without its space and "b" characters carry on in the next line.
                // goodBreak goes back to 0 because it counted from the start of the old line.
                const std::size_t cut = goodBreak > 0 ? std::exchange(goodBreak, 0) : fitting;
                const std::string full = line.substr(0, cut);
                lines.push_back(full.substr(0, full.find_last_not_of(' ') + 1));
                line.erase(0, cut);
            }
        }
        // What is left over is stored even if it is empty, so an empty paragraph keeps its blank
        // line.
        lines.push_back(line);
    }
    return lines;
}

/// The game's keys have bold, outlined captions; here both are made by writing the caption over and over.
Sprite* makeKey(const KeyLook& look, const std::string& caption, bool isPressed) {
    Sprite* key = Sprite::create(std::string(look.frame) + (isPressed ? "_d.png" : "_u.png"));
    const Vec2 middle = Rect{{0, kCaptionRise - (isPressed ? kCaptionSink : 0)}, key->getContentSize()}.center();
    // The white copies below lie at x -1 and 0. Outline copies from -2 to 1 and from -1 to 1 in
    // height therefore show one pixel on every side, and have to be added first to lie underneath.
    for (const float x : {-2.0f, -1.0f, 0.0f, 1.0f}) {
        for (const float y : {-1.0f, 0.0f, 1.0f}) addLabel(key, caption, middle + Vec2{x, y}, 0.5f, look.outline);
    }
    for (const float x : {-1.0f, 0.0f}) addLabel(key, caption, middle + Vec2{x, 0}, 0.5f, kWhite);
    return key;
}

MenuItem* makeButton(const KeyLook& look, const std::string& caption, Vec2 position) {
    MenuItem* button = PictureItem::create(makeKey(look, caption, false), makeKey(look, caption, true), nullptr, {});
    button->setPosition(position);
    return button;
}

}  // namespace

bool Dialog::init(const DialogText& text) {
    addChild(ColorLayer::create(kBlack, kShadeOpacity));
    Sprite* panel = addChild(Sprite::create("mode_dialog.png"));
    panel->setPosition(Utils::getCenterPos());

    const Rect box = panel->getBoundingBox();
    // The panel's box is in the dialog's coordinates, and so are the text and the buttons, which
    // are children of the dialog and not of the panel.
    addText(text, {box.origin + Vec2{0, kButtonBand}, {box.size.width, box.size.height - kButtonBand - kPanelBorder}});
    addButtons(text, box);
    return true;
}

void Dialog::addText(const DialogText& text, Rect room) {
    const std::vector<std::string> lines = wrap(text.message, room.size.width - 2 * kTextMargin);
    const float titleHeight = text.title.empty() ? 0 : kLinePitch + kTitleGap;
    const float height = titleHeight + kLinePitch * static_cast<float>(lines.size() + text.table.size());

    // The block of text is laid out around its middle, and shrinks if it is higher than the panel.
    Node* block = addChild(Node::create());
    block->setPosition({std::round(room.midX()), std::round(room.midY())});
    // The block's origin is its middle, so scaling keeps it centred. Text 200 high in a room of
    // 100 is drawn at half size, in width too.
    if (height > room.size.height) block->setScale(room.size.height / height);

    // The middle of the top line. A title and two lines are 24 + 36 = 60 high, so the title is at
    // 21 and the lines are at -3 and -21.
    float y = (height - kLinePitch) / 2;
    addLabel(block, text.title, {0, y}, 0.5f, kColorMoney);
    y -= titleHeight;
    for (const std::string& line : lines) {
        addLabel(block, line, {0, y}, 0.5f, kWhite);
        y -= kLinePitch;
    }
    const float edge = room.size.width / 2 - kTableMargin;
    for (const auto& [caption, value] : text.table) {
        addLabel(block, caption, {-edge, y}, 0, kWhite);
        addLabel(block, value, {edge, y}, 1, kColorScore);
        y -= kLinePitch;
    }
}

void Dialog::addButtons(const DialogText& text, Rect panel) {
    const Vec2 middle{panel.midX(), panel.minY() + kButtonY};
    // A single button is the negative one, in the orange look. _positive stays null, which makes
    // defaultAnswer and touch both answer false.
    if (text.positive.empty()) {
        _negative = addChild(makeButton(kOrangeKey, text.negative, middle));
        return;
    }
    const Vec2 aside{kButtonSpacing / 2, 0};
    _positive = addChild(makeButton(kOrangeKey, text.positive, middle - aside));
    _negative = addChild(makeButton(kBlueKey, text.negative, middle + aside));
}

std::optional<bool> Dialog::touch(TouchPhase phase, Vec2 location) {
    MenuItem* under = nullptr;
    for (MenuItem* button : {_positive, _negative}) {
        if (button && button->getScreenBox().contains(location)) under = button;
    }
    // A press that begins beside the buttons leaves this null, and the rest of that press is
    // ignored even if it slides onto one.
    if (phase == TouchPhase::Began) _pressed = under;
    if (!_pressed) return std::nullopt;

    const bool isOver = under == _pressed;
    const bool isHeld = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    // The key comes up when the finger slides off it, and goes down again if the finger returns
    // while still held.
    isOver&& isHeld ? _pressed->selected() : _pressed->unselected();
    if (isHeld) return std::nullopt;
    _pressed = nullptr;
    // A cancelled touch gives no answer. Here under is the pressed button and not null, so it
    // cannot match a missing _positive.
    if (isOver && phase == TouchPhase::Ended) return under == _positive;
    return std::nullopt;
}

}  // namespace desktop
