#pragma once

#include "Classes/Data/Ids.h"
#include "Classes/Layers/story/QuestBaseScenarioLayer.h"
#include "engine/core/Format.h"

/// The story before a castle: the hero walks out of the picture, and into the vista that shows it.
template <int kQuestId, int kParagraphs, int kVistaId>
class ApproachScenarioLayer : public QuestBaseScenarioLayer {
public:
    bool init() override {
        if (!QuestBaseScenarioLayer::init(kQuestId)) return false;
        setViewScreens(1.5f);
        return true;
    }

private:
    void runStep(int step) override {
        switch (step) {
            case -1: walkIn(); break;
            case 0: talk(engine::format("STR_SCN_%03d", kQuestId), 1, kParagraphs); break;
            case 1: walkOff(); break;
            default: showFadeout();
        }
    }

    void onShowFadeoutEnded() override { leaveForStory(kVistaId); }
};

class Quest9ScenarioLayer final : public ApproachScenarioLayer<9, 4, ScenarioId::kEp1CastleVista> {};
class Quest19ScenarioLayer final : public ApproachScenarioLayer<19, 3, ScenarioId::kEp3CastleVista> {};
