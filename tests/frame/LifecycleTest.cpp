#include <gtest/gtest.h>

#include "tests/game/TestGame.h"

TEST(Lifecycle, LaunchReadsTheSave) {
    TestGame game({.save = {{"moneyData_amount", "500"}}, .language = "ja"});
    game.background();
    EXPECT_EQ(game.savedValues()["moneyData_amount"], "500");
}
