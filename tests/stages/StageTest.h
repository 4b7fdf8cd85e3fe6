#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Classes/Data/Ids.h"
#include "Classes/Parts/battle/StageSprite.h"
#include "tests/game/TestGame.h"

/// A launched game in which stages are built off screen.
class StageTest : public testing::Test {
protected:
    /// Answers every draw with the same number, and counts the draws.
    struct LoadedDice : engine::RandomSource {
        static constexpr std::uint32_t kHeads = 11;  ///< Also leaves a shuffled bag in the order 0, 1, 2, 3.
        static constexpr std::uint32_t kTails = 0;

        std::uint32_t next() override {
            ++draws;
            return value;
        }

        std::uint32_t value = kHeads;
        int draws = 0;
    };

    static LoadedDice& loadDice();
    /// It lasts until the next one is built.
    StageSprite& build(int questId, int stageId);

    /// A stage's objects whose left edges lie on these tiles, as in "B104@95,1": the kind, the id, and the tile across
    /// and up.
    static std::vector<std::string> describe(StageSprite& stage, int fromTile = 0, int toTile = 1000);

    template <class T>
    static std::vector<T*> objectsOf(StageSprite& stage) {
        return findAll<T>(stage.getObjContainer());
    }

    TestGame game;

private:
    engine::RefPtr<engine::Node> _container;
};
