#pragma once

#include "Classes/Parts/menu/ListLayer.h"
#include "Classes/Parts/menu/ShopListMenuItem.h"

class SkillData;

/// A skill's row: the level it would reach next, its cap, and that level's price.
class SkillListMenuItem : public ShopListMenuItem {
public:
    /// The skill's next level, or at its cap the skill as it is. Null when there is no such skill.
    static const SkillData* offerFor(int skillId);

    bool init() override;
    void setAnchorPoint(engine::Vec2 anchor) override;
    void updateView() override;

private:
    engine::Label* _levelCap = nullptr;
};

/// The list of skills.
class SkillListLayer : public ListLayer {
protected:
    ListMenuItem* createListItem() override { return engine::make<SkillListMenuItem>(); }
};
