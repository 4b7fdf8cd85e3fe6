#pragma once

#include "Classes/Layers/menu/ModeShopLayer.h"

/// The screen where the hero raises his skills, a level at a time.
class ModeSkillLayer : public ModeShopLayer {
public:
    bool init() override;
    void initView() override;
    void updateView() override;
    void initComment() {}

private:
    ListLayer* createList() override;
    void updateCmd() override;
    void onListClicked(ListMenuItem* row) override;
    void onBuyClicked(engine::MenuItem* button) override;
};
