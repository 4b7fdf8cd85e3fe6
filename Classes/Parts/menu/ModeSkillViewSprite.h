#pragma once

#include "Classes/Parts/menu/ModeViewSprite.h"

/// The skill screen's strip: the chosen skill's picture slides in, and flies into the hero when it is bought.
class ModeSkillViewSprite : public ModeViewSprite {
public:
    static ModeSkillViewSprite* create() { return engine::make<ModeSkillViewSprite>(); }
    bool init() override { return initWithBackground("mode_skill_bg.png"); }

    static engine::Color getSkillColor(int skillId);
    void updateSkill(int skillId);
    void buySkill();

private:
    void onBuySkillEnded(Node* picture);

    int _skillId = 0;  ///< Of the picture on show.
};
