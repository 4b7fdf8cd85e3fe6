/*
 * Gives a list row two more children, a mark and a value: initWithTags creates them,
 * setAnchorPoint places them from the row's size and so needs them to exist, and the show methods
 * change what they display and the mark's x.
 */
#include "Classes/Parts/menu/ValueListMenuItem.h"

#include <algorithm>

#include "Classes/Parts/menu/MenuKit.h"

using namespace engine;

namespace {
constexpr float kRightMargin = 10;
}

bool ValueListMenuItem::initWithTags(int newMarkTag, int valueTag) {
    if (!ListMenuItem::init()) return false;
    _newMark = ui::add(this, newMarkTag, Sprite::create("mode_new.png"), Anchor::kLeft);
    _value = ui::add(this, valueTag, ui::label(), Anchor::kRight);
    return true;
}

void ValueListMenuItem::setAnchorPoint(Vec2 anchor) {
    ListMenuItem::setAnchorPoint(anchor);
    const auto [width, height] = getContentSize();
    _newMark->setPosition({kMarkColumn, height / 2});
    _value->setPosition({width - kRightMargin, height / 2});
}

float ValueListMenuItem::columnAfter(const Node* node, float gap) {
    // A node that ends at 160 with a gap of 5 gives 165, while one that ends at 100 gives 150, the
    // mark column.
    return std::max(kMarkColumn, node->getBoundingBox().maxX() + gap);
}

void ValueListMenuItem::showNewMark(bool isNew, float x) {
    _newMark->setVisible(isNew);
    _newMark->setPositionX(x);
}

void ValueListMenuItem::showValue(const std::string& text, Color color, std::uint8_t opacity) {
    _value->setString(text);
    _value->setColor(color);
    _value->setOpacity(opacity);
}
