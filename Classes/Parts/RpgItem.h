#pragma once

#include "engine/scene/Menu.h"

/// A menu item drawn as a translucent blue panel with an arrow and a label.
class RpgItem : public engine::MenuItem {
public:
    enum Tag { kTagPanel, kTagArrow, kTagLabel };

    bool init() override;
    void setContentSize(engine::Size size) override;
    void setAnchorPoint(engine::Vec2 anchor) override;
};
