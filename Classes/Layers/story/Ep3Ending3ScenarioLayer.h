#pragma once

#include "Classes/Layers/story/CreditsScenarioLayer.h"

/// The last credits, with a vignette behind each.
class Ep3Ending3ScenarioLayer final : public CreditsScenarioLayer {
public:
    Ep3Ending3ScenarioLayer() : CreditsScenarioLayer(kLastKeepInGreen) {}

    bool init() override;
    /// A hook that nothing calls: the vignettes play by themselves.
    void onEndingUpdate() {}

private:
    void runStep(int step) override;
    void onCreditShown(int creditIdx) override { createEndingSpr(creditIdx); }
    void createEndingSpr(int endingIdx);

    engine::Sprite* _vignettes = nullptr;
};
