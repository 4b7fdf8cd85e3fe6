#pragma once

#include "Classes/Parts/menu/ListLayer.h"
#include "Classes/Parts/menu/ValueListMenuItem.h"

/// A quest's row: its name and its stars, or the score attack and its best score.
class StageListMenuItem : public ValueListMenuItem {
public:
    bool init() override;
    void updateView() override;
};

/// The list of quests, under the stars earned in all of them.
class StageListLayer : public ListLayer {
public:
    bool init() override;

protected:
    ListMenuItem* createListItem() override { return engine::make<StageListMenuItem>(); }
};
