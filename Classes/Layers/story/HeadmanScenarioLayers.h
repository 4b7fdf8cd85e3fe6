#pragma once

#include "Classes/Data/Ids.h"
#include "Classes/Layers/story/QuestBaseScenarioLayer.h"

/// The opening of a later episode: the headman sees the hero off from the village, towards the episode's first quest.
class HeadmanScenarioLayer : public QuestBaseScenarioLayer {
public:
    bool init() override { return QuestBaseScenarioLayer::init(kVillage); }

protected:
    explicit HeadmanScenarioLayer(int firstQuestId) : _firstQuestId(firstQuestId) {}

private:
    void initFields() override;
    void initObjects() override;

    int _firstQuestId;
};

/// Some months after the castle fell.
class Ep2Opening1ScenarioLayer final : public HeadmanScenarioLayer {
public:
    Ep2Opening1ScenarioLayer() : HeadmanScenarioLayer(QuestId::kEp2First) {}
    bool init() override;

private:
    void runStep(int step) override;
    void onShowFadeoutEnded() override;
};

/// Straight back from the spire.
class Ep3Opening1ScenarioLayer final : public HeadmanScenarioLayer {
public:
    Ep3Opening1ScenarioLayer() : HeadmanScenarioLayer(QuestId::kEp3First) {}

private:
    void runStep(int step) override;
    void onShowFadeoutEnded() override;
};
