#pragma once

#include "Classes/Layers/story/ScenarioLayer.h"

/// A story on the road: a quest's scenery with its beaten boss, and further on the landmark of the next quest.
class QuestBaseScenarioLayer : public ScenarioLayer {
public:
    using ScenarioLayer::init;
    bool init(int questId);

    void rpgLabelBegan(RpgParagraph* /*paragraph*/) override {}
    void rpgLabelEnded(RpgParagraph* /*paragraph*/) override {}

protected:
    virtual void initFields();
    virtual void initObjects();

    engine::Sprite* createBossSprite(int questId);
    void createNextQuestSprite(int questId);

    engine::Sprite* getBossSprite() const { return getMoveSprite()->getChildByTag<engine::Sprite>(kTagBoss); }

    /// To the next quest's landmark, which is as far as the camera goes.
    void walkOn() { walkTo(23, 5); }
    /// Out of the picture, on a stage a screen and a half wide.
    void walkOff() { walkTo(18, 5); }
    /// The boss flickers for four and a half seconds, faster and faster, and is gone.
    static engine::ActionPtr flickerOut();
    /// Into this quest's hidden battle.
    void leaveForHiddenBoss() const;

private:
    int _questId = 0;
};
