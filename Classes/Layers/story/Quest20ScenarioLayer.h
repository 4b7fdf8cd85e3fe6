#pragma once

#include "Classes/Layers/story/QuestBaseScenarioLayer.h"

/// The Hollow King falls, and the Lodger takes its true shape. It leads to the last battle.
class Quest20ScenarioLayer final : public QuestBaseScenarioLayer {
public:
    bool init() override;

private:
    void initObjects() override;
    void runStep(int step) override;
    void onShowFadeoutEnded() override { leaveForHiddenBoss(); }

    void transform();
    void onBossAppeared();

    engine::Sprite* _trueShape = nullptr;
};
