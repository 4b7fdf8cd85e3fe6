#pragma once

#include "Classes/Parts/story/FigureSprite.h"

/// The hero as a child. He stands quite still.
class ChildSprite final : public FigureSprite {
public:
    bool init() override { return initWithFrame(kStanding); }

    void runWalk() { runWalkCycle("event_player_walk_%02d.png"); }

private:
    static constexpr char kStanding[] = "event_player_walk_01.png";

    void showKeep(int /*phase*/) override { setFrame(kStanding); }
};
