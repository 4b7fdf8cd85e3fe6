#pragma once

#include "Classes/Parts/menu/ListLayer.h"
#include "Classes/Parts/menu/ValueListMenuItem.h"

/// A stage's row: its name, marks for stairs and bosses, and its stars. The quest is AppData's last.
class StageDetailListMenuItem : public ValueListMenuItem {
public:
    bool init() override;
    void setAnchorPoint(engine::Vec2 anchor) override;
    void updateView() override;

private:
    engine::Sprite* _stairsMark = nullptr;
    engine::Sprite* _bossMark = nullptr;
};

/// The list of one quest's stages, with the quest's stars and a button back to the quests.
class StageDetailListLayer : public ListLayer {
public:
    bool init() override;
    void updateView() override;
    void setBackTarget(engine::MenuItem::Callback handler) { _backHandler = std::move(handler); }

protected:
    ListMenuItem* createListItem() override { return engine::make<StageDetailListMenuItem>(); }

private:
    void onBackClicked(engine::MenuItem* button);

    engine::MenuItem::Callback _backHandler;
    engine::Label* _header = nullptr;
};
