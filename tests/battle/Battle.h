#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/Data/AppData.h"
#include "Classes/Layers/battle/GameMainLayer.h"
#include "Classes/Scenes/ZQVGameScene.h"
#include "Classes/Utils/Common.h"
#include "tests/game/TestGame.h"

/// A frame's worth of slack for times that fall between frames.
inline constexpr double kFrame = 1.0 / 60 + 1e-4;

inline AppData& app() {
    return *AppData::sharedInstance();
}
inline ZQVGameScene& battleScene() {
    return *ZQVGameScene::sharedInstance();
}
inline GameMainLayer& field() {
    return *battleScene().getMainLayer();
}
inline PlayerSprite& hero() {
    return *field().getPlayerSprite();
}
inline StageSprite& stage() {
    return *field().getStageSprite();
}

/// From now on the random source gives nothing but this number.
void fixChance(std::uint32_t value);
/// With this, no swing is critical and damage has no random share.
inline constexpr std::uint32_t kPlainLuck = 42;

/// Hits the target with the first wave of a swing.
DamageEntity* strike(HpSprite& target, float strength, int waveNumber = 1);

/// A game with the moves of a battle.
class Battle : public TestGame {
public:
    /// A wave, and when it was sent by the battle's clock.
    struct Wave {
        double time;
        engine::RefPtr<AttackEntity> attack;
    };

    static constexpr engine::Vec2 kFinger{160, 60};

    using TestGame::TestGame;

    /// Opens the battle and waits out the count-in.
    void start(int questId = 1, int detailId = 1);
    /// The same with nothing on the stage.
    void startEmpty(int questId = 1, int detailId = 1);
    /// Puts an unbreakable block in the hero's way.
    BlockObjectSprite* addWall(float x);
    /// Holds the finger down for so long, then lets the swing and its wave run out.
    void swing(double holdSeconds = 0);
    /// Collects the waves that are announced under that name from now on.
    const std::vector<Wave>& listen(const char* notification);

    bool hasEnded() const { return battleScene().getState() == GameState::Ended; }
    /// Has the hero of an emptied stage step over the goal.
    void win();
    /// Taps through the result until the scene is left, and gives every line that was typed in full.
    std::vector<std::string> readResult();

private:
    std::vector<Wave> _waves;
};
