#pragma once

#include "Classes/Layers/story/QuestBaseScenarioLayer.h"

/// The end of the prologue: today, the hero sets out from the village. It leads to the how-to screen.
class Quest0ScenarioLayer final : public QuestBaseScenarioLayer {
public:
    bool init() override;
    void rpgLabelEnded(RpgParagraph* paragraph) override;

private:
    void initObjects() override;
    void playBgm() override { stopBgm(); }
    void runStep(int step) override;
    void onShowFadeoutEnded() override;
};
