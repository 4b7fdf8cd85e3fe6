#pragma once

#include "Classes/Layers/story/QuestBaseScenarioLayer.h"

class DadSprite;

/// The castle's lord falls, and is the father. It leads to the battle with what possessed him.
class Quest10ScenarioLayer final : public QuestBaseScenarioLayer {
public:
    bool init() override;
    void rpgLabelBegan(RpgParagraph* paragraph) override;

private:
    void initObjects() override;
    void runStep(int step) override;
    void onShowFadeoutEnded() override { leaveForHiddenBoss(); }

    void dissolveArmour();
    void onDadAppeared();

    DadSprite* _dad = nullptr;
    engine::Sprite* _sword = nullptr;
};
