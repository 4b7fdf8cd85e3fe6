#pragma once

#include "Classes/Parts/menu/ModeInfoSprite.h"

/// Compares a skill's level and its stat with the next level's, and says what the skill does.
class ModeSkillInfoSprite : public ModeInfoSprite {
public:
    static ModeSkillInfoSprite* create() { return engine::make<ModeSkillInfoSprite>(); }
    bool init() override;
    /// A skill at its cap hides the panel.
    void updateView(int skillId) override;
};
