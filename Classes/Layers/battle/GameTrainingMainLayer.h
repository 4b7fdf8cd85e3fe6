#pragma once

#include "Classes/Layers/battle/GameMainLayer.h"

/// The score attack's field: one minute on a stage that grows ahead of the hero. To last that minute is to clear it.
class GameTrainingMainLayer : public GameMainLayer {
public:
    double getTimeDef() const override { return 60; }
    double getDistance() const override;
    void updateView() override;
    void checkTimeout() override;
};
