#pragma once

#include "Classes/Parts/menu/ModeViewSprite.h"

/// The stage select's strip: the hero at the edge of his village, and beyond it the place he is about to visit.
class ModeStageViewSprite : public ModeViewSprite {
public:
    bool init() override;
    void updateQuest(int questId);

private:
    int _questId = 0;  ///< Of the picture on show.
};
