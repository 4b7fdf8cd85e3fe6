#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/Scenes/BaseScene.h"
#include "tests/game/TestGame.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using JavaArguments = std::vector<engine::JavaArgument>;

/// Puts an empty scene on stage and forgets the events so far, so that a test hears only of its own doing.
inline engine::Scene* openBlankScene(TestGame& game) {
    game.open(engine::make<BaseScene>());
    game.forgetEvents();
    return game.scene();
}

inline bool isLoopRunning() {
    return engine::Director::instance().isAnimating();
}
