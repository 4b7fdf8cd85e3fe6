#pragma once

#include "Classes/Parts/menu/ListMenuItem.h"

/// What the rows of all the hub's lists have beside their name: a "new" mark, and a value at the right end.
class ValueListMenuItem : public ListMenuItem {
public:
    void setAnchorPoint(engine::Vec2 anchor) override;

protected:
    /// The column that marks line up in, unless a long name pushes them on.
    static constexpr float kMarkColumn = 150;

    bool initWithTags(int newMarkTag, int valueTag);

    /// The mark column, or `gap` to the right of a node that reaches into it.
    static float columnAfter(const Node* node, float gap);
    /// Icons sit a little above the middle, level with the letters.
    void alignIcon(Node* icon) const { icon->setPositionY(getContentSize().height / 2 + 1); }

    void showNewMark(bool isNew, float x);
    void showValue(const std::string& text, engine::Color color, std::uint8_t opacity);
    engine::Label* getValueLabel() const { return _value; }

private:
    engine::Sprite* _newMark = nullptr;
    engine::Label* _value = nullptr;
};
