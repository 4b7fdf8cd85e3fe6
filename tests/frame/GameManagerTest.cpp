/*
 * Checks the game manager's decisions: who may stop and restart the loop, which numbers go to the
 * leaderboards, how the share text is put together and where ranks begin. Most tests call the
 * manager inside a TestGame and read the loop state, the log or the recorded Java calls. Logged
 * stops and starts carry the control type's number, 1 for the background and 5 for advertisements.
 */
#include "Classes/Data/AppData.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Utils/LocalizedString.h"
#include "tests/frame/Blank.h"

namespace {

ZQVGameManager& manager() {
    return *ZQVMainManager::getGameManager();
}

TEST(GameManager, TheFirstStopWinsAndOnlyItsOwnerRestarts) {
    TestGame game;
    openBlankScene(game);
    // The loop is running, so this does nothing. The background then stops it and owns the stop;
    // the advertisement's stop and start are both ignored, and leave no log line.
    manager().startAnimation(kControlTypeAds);
    manager().stopAnimation(kControlTypeBackground);
    manager().stopAnimation(kControlTypeAds);
    manager().startAnimation(kControlTypeAds);
    EXPECT_FALSE(isLoopRunning());
    manager().startAnimation(kControlTypeBackground);
    EXPECT_TRUE(isLoopRunning());
    EXPECT_THAT(game.events("log"), ElementsAre("stopAnimation(1)", "startAnimation(1)"));
}

TEST(GameManager, ComingBackRunsTheLoopThoughAnAdvertisementStoppedIt) {
    TestGame game;
    manager().stopAnimation(kControlTypeAds);
    game.background();
    game.foreground();
    EXPECT_TRUE(isLoopRunning());
    game.forgetEvents();
    // Coming back started the loop without clearing the advertisement's stop. That this start is
    // still logged shows the stop was on record until now.
    manager().startAnimation(kControlTypeAds);
    EXPECT_THAT(game.events("log"), ElementsAre("startAnimation(5)"));
}

TEST(GameManager, LeaderboardsGetWholeNumbersFromOneUp) {
    TestGame game;
    AppData* data = AppData::sharedInstance();
    // 0.9 is cut to 0, and a value below 1 isn't sent.
    data->getScoreData()->updateScore(0.9);
    data->getDistanceScoreData()->addScore(0.9);
    manager().submitRankData(kGameModeStandard);
    EXPECT_THAT(game.javaCalls("submitRankData"), IsEmpty());

    // The score is cut from 12.7 to 12. Distances add up, 0.9 + 0.5 = 1.4, and give 1. The money
    // sent is the total earned, so spending 100 leaves it at 300.
    data->getScoreData()->updateScore(12.7);
    data->getDistanceScoreData()->addScore(0.5);
    data->getMoneyData()->addAmount(300);
    data->getMoneyData()->useAmount(100);
    manager().submitRankData(kGameModeStandard);
    EXPECT_THAT(game.javaCalls("submitRankData"), ElementsAre(JavaArguments{"jp.vessko.brontels.scoreAttack", "12"},
                                                              JavaArguments{"jp.vessko.brontels.scoreTotal", "1"},
                                                              JavaArguments{"jp.vessko.brontels.moneyTotal", "300"}));
}

TEST(GameManager, TheShareTextIsTitleCommentLinkAndHash) {
    TestGame game({.save = {{"weaponData_2_isOpen", "1"}}});
    const std::string comment =
        LocalizedFormat("STR_SNS_COMMENT", 1, 0, AppData::sharedInstance()->getQuestStarCntMax(), 1, 2);
    const std::string shortest = manager().getScoreComment(false, false);
    ASSERT_THAT(shortest, testing::MatchesRegex("Brontels \\[Android\\][^ ]+ "));
    // Cuts at the first space, right after the title, so this part begins with the platform mark.
    // The long text has the comment between the two.
    const std::string link = shortest.substr(shortest.find(' '));
    EXPECT_EQ(manager().getScoreComment(true, true), "Brontels" + comment + link + "#Brontels ");
}

TEST(GameManager, RanksBeginAtTheirScores) {
    int rank = 1;
    for (const double least : {80000, 60000, 40000, 20000, 10000, 5000, 2000}) {
        EXPECT_EQ(manager().getRankByActiveMode(least), rank);
        // Just below a limit the next rank applies: 80000 gives 1 and 79999.99 gives 2, down to 8
        // below 2000. gtest evaluates its arguments once, so rank moves one step per turn.
        EXPECT_EQ(manager().getRankByActiveMode(least - 0.01), ++rank);
    }
    // Another mode has no ranks and reads 0.
    EXPECT_EQ(manager().getRank(static_cast<GameMode>(1), 80000), 0);
}

}  // namespace
