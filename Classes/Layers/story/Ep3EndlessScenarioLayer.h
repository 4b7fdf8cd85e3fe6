#pragma once

#include "Classes/Layers/story/QuestBaseScenarioLayer.h"

/// The hundredth flight of the stair: the First Smith and his rusted hammer.
class Ep3EndlessScenarioLayer final : public QuestBaseScenarioLayer {
public:
    bool init() override;

private:
    void initObjects() override;
    void runStep(int step) override;
};
