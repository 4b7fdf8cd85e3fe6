#pragma once

#include "Classes/Parts/stages/QuestStages.h"

/// The score attack's endless row of walls, which grow harder and dearer with their number. Nothing here is left to
/// chance, so that scores compare.
class StageScoreAttackSprite : public Stage11Sprite {
public:
    void initEndLength() override;
    /// The first two walls. The battle field adds the others as the hero comes near.
    void initObjects(engine::Vec2 basePos) override;
    /// The level is the wall's number, from 1.
    void createPattern(engine::Vec2 origin, int level) override;
};
