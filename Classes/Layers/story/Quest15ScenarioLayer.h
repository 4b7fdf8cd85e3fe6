#pragma once

#include "Classes/Layers/story/QuestBaseScenarioLayer.h"

/// The end of episode 2: the Lodger is turned away, and flies off towards the village.
class Quest15ScenarioLayer final : public QuestBaseScenarioLayer {
public:
    bool init() override;

private:
    void runStep(int step) override;
    void onShowFadeoutEnded() override;

    void stepForward();
    void onPlayerKeep() { getPlayerSprite()->runKeep(); }
    void takeWing();
};
