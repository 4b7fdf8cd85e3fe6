#pragma once

#include "Classes/Layers/story/Ep1Ending1ScenarioLayer.h"

/// The keep comes down as the castle did, and a flash turns the land green.
class Ep3Ending2ScenarioLayer final : public Ep1Ending1ScenarioLayer {
public:
    Ep3Ending2ScenarioLayer() : Ep1Ending1ScenarioLayer(kLastKeep, "STR_SCN_EP3ED2_01", 1) {}

    bool init() override;

private:
    void onLastAttack() override { onFlashUpdate(); }
    void onShowFadeoutEnded() override;

    void onFlashUpdate();
    /// The screen is all white.
    void onFlashTop();
    void onFlashEnded() { runNextAction(); }

    engine::Sprite* _flash = nullptr;
};
