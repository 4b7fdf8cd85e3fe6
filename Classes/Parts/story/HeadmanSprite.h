#pragma once

#include "Classes/Parts/story/FigureSprite.h"
#include "engine/core/Format.h"

/// The headman of the village, who goes nowhere.
class HeadmanSprite final : public FigureSprite {
public:
    bool init() override { return initWithFrame("event_headman_keep_01.png"); }

private:
    void showKeep(int phase) override { setFrame(engine::format("event_headman_keep_%02d.png", phase)); }
};
