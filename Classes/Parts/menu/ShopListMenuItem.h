#pragma once

#include "Classes/Parts/menu/ValueListMenuItem.h"

/// A row for something that gold buys. Its value is a price, "SOLD", or a lock and what it takes to open it.
class ShopListMenuItem : public ValueListMenuItem {
public:
    void setAnchorPoint(engine::Vec2 anchor) override;
    void setEnabled(bool enabled) override;

protected:
    /// Between a name and the mark that follows it.
    static constexpr float kMarkGap = 8;

    bool initWithTags(int newMarkTag, int priceTag, int lockTag);

    /// Red and dim when the player cannot pay it.
    void showPrice(int price);
    void showSold();
    void showRequirement(const std::string& text);
    /// Stands left of the value, so it comes after one of the three above.
    void showLock(bool isLocked);

private:
    engine::Sprite* _lock = nullptr;
};
