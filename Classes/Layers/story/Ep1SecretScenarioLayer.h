#pragma once

#include "Classes/Layers/story/QuestBaseScenarioLayer.h"

/// The bottom of the basement: the teddy bear and its toy chest.
class Ep1SecretScenarioLayer final : public QuestBaseScenarioLayer {
public:
    bool init() override;

private:
    void initObjects() override;
    void runStep(int step) override;
};
