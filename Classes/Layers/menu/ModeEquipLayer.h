#pragma once

#include "Classes/Layers/menu/ModeShopLayer.h"

/// The screen where weapons are bought and equipped. Its list ends in the next one that stars will open.
class ModeEquipLayer : public ModeShopLayer {
public:
    bool init() override;
    void initView() override;
    void updateView() override;

private:
    ListLayer* createList() override;
    void updateCmd() override;
    void onListClicked(ListMenuItem* row) override;
    /// Equips the chosen weapon, buying it first if need be.
    void onBuyClicked(engine::MenuItem* button) override;
};
