#pragma once

#include "Classes/Layers/story/QuestBaseScenarioLayer.h"

/// The last blow: the father's ghost hands over his sword, and it is a key.
class Ep3Ending1ScenarioLayer final : public QuestBaseScenarioLayer {
public:
    bool init() override;

private:
    void initObjects() override;
    void playBgm() override { stopBgm(); }
    void runStep(int step) override;
    void onShowFadeoutEnded() override;

    void onDadAppeared();
    /// The hero stands with the sword in place of his hammer.
    void holdSword();
    void handOverSword();
    void onSwordAppeared();
    void strike();
    void onSwordUpdated();
    void onSwordKilled();

    engine::Sprite* _dad = nullptr;
    engine::Sprite* _sword = nullptr;
};
