#pragma once

#include "Classes/Layers/story/CreditsScenarioLayer.h"

/// The credits of episode 1, during which a small ghost slips out of the ruin.
class Ep1Ending2ScenarioLayer final : public CreditsScenarioLayer {
public:
    Ep1Ending2ScenarioLayer() : CreditsScenarioLayer(kDarkCastle) {}

    bool init() override;

private:
    void runStep(int step) override;
    void onShowFadeoutEnded() override;

    void releaseGhost();
    /// Turns the ghost's head the way it is going.
    void onGhostUpdate();
    void swallowScreen();

    engine::Sprite* _ghost = nullptr;
    engine::Vec2 _ghostPrevPos;
};
