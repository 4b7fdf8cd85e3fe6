/*
 * Builds a menu item from a panel, an arrow and a label, and keeps them lined up with its box. A
 * change of size or anchor lays all three out again.
 */
#include "Classes/Parts/RpgItem.h"

#include "Classes/Utils/Common.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

using namespace engine;

bool RpgItem::init() {
    if (!MenuItem::init()) return false;
    addChild(ColorLayer::create({0, 0, 255}, 127), kTagPanel, kTagPanel);
    addChild(Sprite::create("mode_arrow.png"), kTagArrow, kTagArrow)->setAnchorPoint({0, 0.5f});
    addChild(Label::create("はい", kFontText), kTagLabel, kTagLabel)->setAnchorPoint({0, 0.5f});
    // Must follow the three addChild calls, since the layout looks the parts up by tag.
    setContentSize({100, 50});
    return true;
}

void RpgItem::setContentSize(Size size) {
    MenuItem::setContentSize(size);
    getChildByTag(kTagPanel)->setContentSize(size);
    // Setting the same anchor again moves the parts to suit the new size.
    setAnchorPoint(getAnchorPoint());
}

void RpgItem::setAnchorPoint(Vec2 anchor) {
    MenuItem::setAnchorPoint(anchor);
    const Size size = getContentSize();
    // Parts are placed from the anchor: at 100 by 50 with a centred anchor the corner is (-50,
    // -25) and the arrow lies at (-40, 0).
    const Vec2 corner{-size.width * anchor.x, -size.height * anchor.y};
    getChildByTag(kTagPanel)->setPosition(corner);
    getChildByTag(kTagArrow)->setPosition(corner + Vec2{10, size.height / 2});
    getChildByTag(kTagLabel)->setPosition(corner + Vec2{20, size.height / 2});
}
