#pragma once

#include "Classes/Scenes/BaseScene.h"

/// Plays the story whose id AppData holds. The story's layer does the rest, and decides where the game goes next.
class ScenarioScene : public BaseScene {
public:
    enum Tag { kTagBackground, kTagStory };

    static bool hasStory(int scenarioId);

    /// An id without a story is an assertion, and leaves the scene empty.
    bool init() override;
};
