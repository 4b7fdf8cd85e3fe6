/*
 * Tells the short stories of fifteen quests from one script, so a class here supplies two numbers
 * and no code of its own. The quest number goes to the base class and into the text keys, and the
 * other number splits the paragraphs between the talk before the walk and the one after it. Steps
 * run upwards from -1, and the verb called in a step also brings on the next one, so a step must
 * not call two such verbs.
 */
#pragma once

#include "Classes/Layers/story/QuestBaseScenarioLayer.h"
#include "engine/core/Format.h"

/// The story that follows most quests: some words with the boss, a walk, and one more paragraph at the next place.
template <int kQuestId, int kParagraphsWithBoss>
class StandardScenarioLayer : public QuestBaseScenarioLayer {
public:
    bool init() override { return QuestBaseScenarioLayer::init(kQuestId); }

private:
    void runStep(int step) override {
        // The number is padded to three digits, so quest 7 gets the stem STR_SCN_007.
        const std::string stem = engine::format("STR_SCN_%03d", kQuestId);
        switch (step) {
            case -1: walkIn(); break;
            case 0: talk(stem, 1, kParagraphsWithBoss); break;
            case 1: walkOn(); break;
            // With three paragraphs before the walk, as for quest 12, step 0 pages through 1 to 3
            // and this step shows number 4 alone.
            case 2: talk(stem, kParagraphsWithBoss + 1, kParagraphsWithBoss + 1); break;
            default: showFadeout();
        }
    }
};

// clang-format off
//                                                        quest  paragraphs with the boss
class Quest1ScenarioLayer  final : public StandardScenarioLayer< 1, 4> {};
class Quest2ScenarioLayer  final : public StandardScenarioLayer< 2, 4> {};
class Quest3ScenarioLayer  final : public StandardScenarioLayer< 3, 4> {};
class Quest4ScenarioLayer  final : public StandardScenarioLayer< 4, 4> {};
class Quest5ScenarioLayer  final : public StandardScenarioLayer< 5, 4> {};
class Quest6ScenarioLayer  final : public StandardScenarioLayer< 6, 4> {};
class Quest7ScenarioLayer  final : public StandardScenarioLayer< 7, 4> {};
class Quest8ScenarioLayer  final : public StandardScenarioLayer< 8, 4> {};
class Quest11ScenarioLayer final : public StandardScenarioLayer<11, 4> {};
class Quest12ScenarioLayer final : public StandardScenarioLayer<12, 3> {};
class Quest13ScenarioLayer final : public StandardScenarioLayer<13, 4> {};
class Quest14ScenarioLayer final : public StandardScenarioLayer<14, 4> {};
class Quest16ScenarioLayer final : public StandardScenarioLayer<16, 3> {};
class Quest17ScenarioLayer final : public StandardScenarioLayer<17, 3> {};
class Quest18ScenarioLayer final : public StandardScenarioLayer<18, 3> {};
// clang-format on
