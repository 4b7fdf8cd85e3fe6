// The whole game, played by touch alone from an empty save. The fixture fails it for anything missing or asserted.

#include <gtest/gtest.h>

#include <iostream>

#include "Classes/Data/AppData.h"
#include "Classes/Scenes/ScenarioScene.h"
#include "tests/game/TestGame.h"
#include "tools/bot/Bot.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

std::set<int> everyStory() {
    std::set<int> ids;
    for (int id = 0; id <= ScenarioId::kPassage; ++id) {
        if (ScenarioScene::hasStory(id)) ids.insert(id);
    }
    return ids;
}

/// For another game: `campaign_tests --gtest_random_seed=N`.
std::uint32_t chosenSeed() {
    return std::max(GTEST_FLAG_GET(random_seed), 1);
}

TEST(Campaign, CanBeWonByTouchAlone) {
    TestGame game({.seed = chosenSeed()});
    const AppData& app = *AppData::sharedInstance();
    bot::Bot bot(game);
    const auto playUntil = [&](const char* milestone, const std::function<bool()>& isReached) {
        bot.playUntil([&] { return isReached() && game.isIn<ModeScene>(); });
        std::cout << milestone << ": level " << app.getPlayerData()->getLevel() << ", " << bot.diary() << std::endl;
    };

    playUntil("Episode 1", [&] { return app.getIsQuestEp1Cleared(); });
    playUntil("The final credits", [&] { return bot.diary().stories.contains(ScenarioId::kEp3Ending3); });
    std::set<int> stories = everyStory();
    std::erase_if(stories, [](int id) { return id == ScenarioId::kBasement || id == ScenarioId::kPassage; });
    EXPECT_EQ(bot.diary().stories, stories);
    // That much keeps the sanitizers busy for two minutes.
    if (kIsSanitized) return;

    playUntil("The basement", [&] { return app.getQuestEp1SecretClearCnt() > 0; });
    playUntil("The passage", bot::Bot::hasWonEverything);
    EXPECT_EQ(bot.diary().stories, everyStory());

    // The last present waits in the hub, and all of it must be on the disk without a farewell.
    const int days = bot.diary().days;
    bot.playScene();
    Save save = game.savedValues();
    EXPECT_EQ(save["appData_questEp1SecretLevel"], "100");
    EXPECT_EQ(save["appData_questEp3EndlessLevel"], "200");
    EXPECT_GE(std::stoi(save["timeData_loginCnt"]), days);
    for (int id = WearId::kFirst + 1; id <= WearId::kLast; ++id) {
        EXPECT_TRUE(app.getWearDataAtId(id)->getIsBought()) << "costume " << id;
    }
    for (const int id : {WeaponId::kToy, WeaponId::kRusty}) {
        EXPECT_TRUE(app.getWeaponDataAtId(id)->getIsBought()) << "hammer " << id;
    }
}

}  // namespace
