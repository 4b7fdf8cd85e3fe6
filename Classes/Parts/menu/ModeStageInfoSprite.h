#pragma once

#include "Classes/Parts/menu/ModeInfoSprite.h"

/// Names a score-attack stage and explains its rules.
class ModeStageInfoSprite : public ModeInfoSprite {
public:
    static ModeStageInfoSprite* create() { return engine::make<ModeStageInfoSprite>(); }
    bool init() override;

    using ModeInfoSprite::updateView;
    /// A stage of any other quest hides the panel.
    void updateView(int questId, int detailId);
};
