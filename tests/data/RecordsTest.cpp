/*
 * Tests the running records kept in the save: purses, play time, login days, scores, stamina and
 * advertisement switches. Time comes from the fixture's clock, which the tests move forward by
 * hand, so waits of any length cost nothing. Changes that are announced are counted through
 * countPosts. Several checks build on the state left by the lines before them, so the order of the
 * calls matters.
 */
#include <cstdlib>

#include "tests/data/DataTest.h"

namespace {

using RecordsTest = DataTest;

constexpr std::int64_t kDay = 24 * 60 * 60;

TEST_F(RecordsTest, APurseSpendsOnlyWhatIsFreeAndAnnouncesEveryAttempt) {
    AppData& app = launch();
    AmountData& gold = *app.getMoneyData();
    // This has to stay a reference: a copy would remain at its first value while the messages come
    // in.
    const int& posts = countPosts("moneyDataAmountUpdate");
    app.getDiaData()->addAmount(1);
    gold.addAmount(100);
    // Setting 30 aside leaves 70 free, which is why 71 fails below both as a reservation and as a
    // purchase.
    ASSERT_TRUE(gold.reserveAmount(30));
    EXPECT_FALSE(gold.reserveAmount(71));

    EXPECT_FALSE(gold.useAmount(71));
    // A refused purchase leaves the last change as it was, at the 100 added before.
    EXPECT_EQ(gold.getLastChangeAmount(), 100);
    EXPECT_TRUE(gold.useAmount(70));
    EXPECT_EQ(gold.getLastChangeAmount(), -70);

    // The 30 left are all reserved; releasing 10 leaves 20 to be bought, and 10 remain. The second
    // attempt finds nothing reserved. The total keeps 100, since it counts what came in and not
    // what is left.
    gold.unreserveAmount(10);
    EXPECT_TRUE(gold.buyReservedAmount());
    EXPECT_FALSE(gold.buyReservedAmount());
    EXPECT_EQ(gold.getAmount(), 10);
    EXPECT_EQ(gold.getTotalAmount(), 100);
    EXPECT_EQ(posts, 3);

    // Letting go of more than was set aside frees nothing beyond what is held.
    gold.unreserveAmount(5);
    EXPECT_EQ(gold.getReservedAmount(), 0);
    // If the reserve had gone to -5, 15 would seem free and this would succeed.
    EXPECT_FALSE(gold.useAmount(11));
    EXPECT_EQ(gold.getAmount(), 10);
}

TEST_F(RecordsTest, PlayTimeLeavesOutTheBackground) {
    TimeData& time = *launchWith({{"timeData_playSec", "100"}}).getTimeData();
    clock->advance(10);
    time.saveData(true);
    EXPECT_EQ(readFile(kSave)["timeData_playSec"], "110.000000");
    clock->advance(60);
    // Starts the current stretch anew, so the 60 seconds before it are dropped: 110 + 5 = 115.
    time.updateLastPlayTime();
    clock->advance(5);
    EXPECT_EQ(time.getPlaySec(), 115);
}

TEST_F(RecordsTest, ALoginCountsWhenTheYearMonthOrDayHasRisen) {
    // kNow falls at noon, so half a day back is still the 20th and one second more is the 19th.
    // Each part is compared on its own: from 3/10 back to 2/20 the day has risen from 10 to 20, so
    // it counts, while 2/21 to 2/20 does not. A time too large for a date becomes 0/0/0.
    const struct {
        std::int64_t lastLogin;
        const char* date;
        bool isNewDay;
    } cases[] = {
        {0, "1970/1/1", true},
        {kNow - kDay / 2, "2025/2/20", false},
        {kNow - kDay / 2 - 1, "2025/2/19", true},
        {kNow - 20 * kDay, "2025/1/31", true},
        {kNow - 51 * kDay, "2024/12/31", true},
        // The clock has been set back.
        {kNow + kDay, "2025/2/21", false},
        {kNow + 18 * kDay, "2025/3/10", true},
        // The last year that has a date, and beyond.
        {67'768'036'191'590'400, "2147485547/12/31", false},
        {INT64_MAX, "0/0/0", true},
    };
    TimeData& time = *launch().getTimeData();
    for (const auto& c : cases) {
        time.setLastLoginTime(c.lastLogin);
        EXPECT_EQ(time.isDailyLogin(), c.isNewDay) << c.date;
        EXPECT_EQ(log.lines.back(), engine::format("ログインチェック： %s -> 2025/2/20", c.date));
    }

    time.updateLoginTime();
    // The present keeps its own time, so recording the login does not use it up.
    EXPECT_TRUE(time.isDailySnsPresent());
    time.updateSnsPresentTime();
    clock->advance(4 * 60 * 60);
    EXPECT_FALSE(time.isDailyLogin() || time.isDailySnsPresent());
    // It is now 16:00, which nine hours further east is 01:00 on the 21st, while the login at noon
    // becomes 21:00 on the 20th.
    setenv("TZ", "JST-9", 1);
    EXPECT_TRUE(time.isDailyLogin() && time.isDailySnsPresent());
}

TEST_F(RecordsTest, TheBestScoreFollowsTheSortRule) {
    ScoreData& high = *ScoreData::create(1, 0, ScoreSortType::HigherWins);
    ScoreData& low = *ScoreData::create(2, 0, ScoreSortType::LowerWins);
    // A 0 stands for no record yet, so 50 becomes the lowest score after it. The -4 changes
    // neither best nor total but still counts as a play. The last score is cut to 99'999'999
    // before it is added: 150 + 99'999'999 = 100'000'149.
    const struct {
        double score;
        int combo;
        double highest, lowest, total;
    } plays[] = {{0, 0, 0, 0, 0},      {50, 12, 50, 50, 50}, {70, 7, 70, 50, 120},
                 {30, 1, 70, 30, 150}, {-4, 1, 70, 30, 150}, {150e6, 1, 99'999'999, 30, 100'000'149}};
    for (const auto& play : plays) {
        high.updateScore(play.score);
        low.updateScore(play.score, play.combo);
        EXPECT_EQ(high.getBestScore(), play.highest);
        EXPECT_EQ(low.getBestScore(), play.lowest);
        EXPECT_EQ(high.getTotalScore(), play.total);
    }
    EXPECT_EQ(high.getPlayCnt(), 6);
    EXPECT_EQ(low.getBestCombo(), 12);
    EXPECT_EQ(ScoreData::create(0, 0, ScoreSortType::HigherWins), nullptr);
}

TEST_F(RecordsTest, TotalsStopAtTheirCaps) {
    AppData& app = launchWith({{"scoreData_totalScore", "99999990"}, {"scoreData_1_totalScore", "999999999990"}});
    app.getDistanceScoreData()->addScore(20);
    app.getScoreData()->updateScore(20);
    EXPECT_EQ(app.getDistanceScoreData()->getTotalScore(), 99'999'999);
    EXPECT_EQ(app.getScoreData()->getTotalScore(), 999'999'999'999);
}

TEST_F(RecordsTest, StaminaRefillsAPointAtATimeUpToFive) {
    StaminaData& stamina = *launch().getStaminaData();
    const int& posts = countPosts("staminaUpdate");
    EXPECT_FALSE(stamina.useStamina(6));
    EXPECT_TRUE(stamina.useStamina(4));
    EXPECT_EQ(posts, 0);

    // A point takes 300 seconds: 700 gives two points and 100 seconds towards the third, which
    // leaves 200. Both points arrive with a single message.
    clock->advance(700);
    EXPECT_EQ(stamina.getRecoverTimeLeft(), 200);
    EXPECT_EQ(stamina.getStamina(), 3);
    EXPECT_EQ(posts, 1);

    clock->advance(1e12);
    EXPECT_EQ(stamina.getRecoverTimeLeft(), 0);
    EXPECT_EQ(stamina.getStamina(), 5);
}

TEST_F(RecordsTest, NoSaveTurnsAdvertisementsBackOn) {
    Values switches;
    for (const char* kind : {"banner", "resultBanner", "interstitial", "reward", "video"}) {
        switches[engine::format("adsData_%sEnable", kind)] = "1";
    }
    launchWith(switches).saveData(true);
    Values saved = readFile(kSave);
    for (const auto& entry : switches) EXPECT_EQ(saved[entry.first], "0") << entry.first;
}

}  // namespace
