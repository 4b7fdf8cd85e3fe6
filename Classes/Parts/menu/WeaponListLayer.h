#pragma once

#include "Classes/Parts/menu/ListLayer.h"
#include "Classes/Parts/menu/ShopListMenuItem.h"

/// A weapon's row. The equipped weapon and the one still locked cannot be chosen.
class WeaponListMenuItem : public ShopListMenuItem {
public:
    bool init() override;
    void setAnchorPoint(engine::Vec2 anchor) override;
    void setEnabled(bool enabled) override;
    void setIsChose(bool isChose) override;
    void updateView() override;

private:
    bool isEquipped() const;

    engine::Sprite* _equipMark = nullptr;
    engine::Sprite* _weaponCntIcon = nullptr;
};

/// The list of weapons.
class WeaponListLayer : public ListLayer {
protected:
    ListMenuItem* createListItem() override { return engine::make<WeaponListMenuItem>(); }
};
