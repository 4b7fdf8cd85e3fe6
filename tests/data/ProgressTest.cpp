/*
 * Follows progress through the game: stages that open after a clear, weapons that open with stars,
 * secret and endless levels, a one-time payment on update, and prices and number formats. Results
 * are put in with addResult, and an update call on AppData then opens what follows; loading a save
 * can open stages too. newStages turns the new marks into one string, so that an unexpected stage
 * shows up as well as a missing one. Extreme saves check that counters stop at their limits and do
 * not overflow.
 */
#include <climits>

#include "tests/data/DataTest.h"

namespace {

using ProgressTest = DataTest;

/// The stages with the new mark, as "3/1 3/2"; each must be open too.
std::string newStages(const AppData& app) {
    std::string list;
    for (const QuestData* quest : app.getQuestDataList()) {
        for (const QuestDetailData* stage : quest->getDetailArr()) {
            if (!stage->getIsNew()) continue;
            EXPECT_TRUE(stage->getIsOpen());
            // Stages come out in list order with one space between them, so expected strings must
            // keep that order.
            list += engine::format("%s%d/%d", list.empty() ? "" : " ", stage->getQuestId(), stage->getDetailId());
        }
    }
    return list;
}

TEST_F(ProgressTest, AClearOpensWhatFollows) {
    // Clearing 10/5 opens nothing: quest 11 opens from 10/101 or 10/102. Stage 20/101 ends the
    // line, and 103/1 leads nowhere.
    const struct {
        int quest, stage;
        const char* opened;
    } cases[] = {
        {1, 1, "1/2"},     {9, 5, "10/1"},    {10, 4, "10/5"},  {10, 5, ""},  {10, 101, "10/102 11/1"},
        {10, 102, "11/1"}, {11, 5, "11/6"},   {19, 10, "20/1"}, {20, 10, ""}, {20, 101, ""},
        {103, 1, ""},      {201, 1, "201/2"}, {201, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::format("%d/%d", c.quest, c.stage));
        AppData& app = launchWith({});
        // The failed attempt comes first, because a clear would leave marks behind. It must open
        // nothing, yet it counts as a play, which makes the total 2.
        for (const bool clear : {false, true}) {
            app.getQuestDetailDataAtId(c.quest, c.stage)->addResult(clear, 3);
            app.updateReleaseQuestData(c.quest, c.stage);
            EXPECT_EQ(newStages(app), clear ? c.opened : "");
        }
        EXPECT_EQ(app.getIsNewQuest(), *c.opened != '\0');
        EXPECT_EQ(app.getQuestPlayCnt(), 2);
    }
}

TEST_F(ProgressTest, AnOpenStageIsNotMarkedNewAgainAndUnknownStagesOpenNothing) {
    // Stage 1/2 is already open but carries no new mark, so clearing 1/1 again must not give it
    // one.
    AppData& app = launchWith({{"questData1_1_clearCnt", "1"}, {"questData1_2_isOpen", "1"}});
    app.updateReleaseQuestData(1, 1);
    app.updateReleaseQuestData(1, 6);
    app.updateReleaseQuestData(QuestId::kBasement, 1);
    // One check at the end covers all three calls, since a mark set by any of them would still be
    // there.
    EXPECT_EQ(newStages(app), "");
}

TEST_F(ProgressTest, LoadingOpensTheEpisodeAfterAClearedOne) {
    // Here no update call is made; the launch alone opens what follows. Episode 1 counts as
    // cleared through 10/101, not 10/5, while episode 2 ends with 15/10 and episode 3 with 20/101.
    const struct {
        const char *cleared, *opened;
        std::vector<bool> episodes;
    } cases[] = {
        {"questData10_5_clearCnt", "", {false, false, false}},
        {"questData10_101_clearCnt", "10/102 11/1", {true, false, false}},
        {"questData15_10_clearCnt", "16/1", {false, true, false}},
        {"questData20_101_clearCnt", "", {false, false, true}},
    };
    for (const auto& c : cases) {
        const AppData& app = launchWith({{c.cleared, "1"}});
        EXPECT_EQ(newStages(app), c.opened);
        EXPECT_EQ((std::vector{app.getIsQuestEp1Cleared(), app.getIsQuestEp2Cleared(), app.getIsQuestEp3Cleared()}),
                  c.episodes)
            << c.cleared;
    }
}

TEST_F(ProgressTest, TheWholeStoryCanBeWalkedAndEarnsEveryWeaponOnSale) {
    AppData& app = launchWith({});
    // At the start only one stage counts towards the maximum, worth 5 stars.
    EXPECT_EQ(app.getQuestStarCntMax(), 5);
    for (int id = QuestId::kFirst; id <= QuestId::kEp3Last; ++id) {
        for (QuestDetailData* stage : app.getQuestDataAtId(id)->getDetailArr()) {
            // When its turn comes, a stage must be open through the clears before it, unless it is
            // secret, in which case it must still be shut. 10/101 is such a stage, as clearing
            // 10/5 does not open it. The check stops the test because every later stage builds on
            // this one.
            ASSERT_NE(stage->getIsOpen(), stage->getIsSecret()) << stage->getKeyPrefix();
            stage->addResult(true, 5);
            app.updateReleaseQuestData(id, stage->getDetailId());
        }
    }
    // Weapons open by the star total, so the total is brought up to date before they are looked
    // at.
    app.updateQuestStarCnt();
    app.updateReleaseWeaponData();
    EXPECT_EQ(app.getQuestStarCnt(), 750);
    EXPECT_EQ(app.getQuestStarCntMax(), 750);
    EXPECT_EQ(app.getWeaponCntMax(), 24);
    // Opening a weapon does not buy it: only the first one is owned, though 24 are open.
    EXPECT_EQ(app.getWeaponCnt(), 1);
}

TEST_F(ProgressTest, StarsOpenWeapons) {
    // The second weapon opens at 1 star and the third at 13, so 1 star leaves 12 missing. With
    // every weapon open the next goal counts as 0, which gives 0 - 740 = -740. For INT_MIN the
    // difference would not fit an int, so it stops at INT_MAX.
    const struct {
        int stars, open, missing;
    } cases[] = {{0, 1, 1}, {1, 2, 12}, {12, 2, 1}, {13, 3, 13}, {739, 23, 1}, {740, 24, -740}, {INT_MIN, 1, INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        AppData& app = launchWith({{"questData1_1_starCnt", std::to_string(c.stars)}});
        app.updateReleaseWeaponData();
        EXPECT_EQ(app.getWeaponCntMax(), c.open);
        EXPECT_EQ(app.getNextWeaponStarCnt(), c.missing);
        // The first weapon is open from the start and does not count as new.
        EXPECT_EQ(app.getIsNewWeapon(), c.open > 1);
    }
}

TEST_F(ProgressTest, FloorsAndLevelsAdvanceToTheirLastAndThenCountClears) {
    struct Counter {
        int loaded, next, clears;
    };
    // The basement ends at 100 and the passage at 200, and loading cuts anything higher down to
    // that. Advancing from the last level keeps the level and adds a clear, so a stored 100 gives
    // 100 with one clear in the basement but 101 with none in the passage. A negative level loads
    // as it is and advances straight to 1.
    const struct {
        const char* stored;
        Counter basement, passage;
    } cases[] = {
        {"-5", {-5, 1, 0}, {-5, 1, 0}},        {"0", {0, 1, 0}, {0, 1, 0}},
        {"99", {99, 100, 0}, {99, 100, 0}},    {"100", {100, 100, 1}, {100, 101, 0}},
        {"201", {100, 100, 1}, {200, 200, 1}},
    };
    for (const auto& [stored, basement, passage] : cases) {
        SCOPED_TRACE(stored);
        AppData& app = launchWith({{"appData_questEp1SecretLevel", stored}, {"appData_questEp3EndlessLevel", stored}});
        EXPECT_EQ(app.getQuestEp1SecretLevel(), basement.loaded);
        EXPECT_EQ(app.getQuestEp3EndlessLevel(), passage.loaded);
        app.addQuestEp1SecretLevel();
        app.addQuestEp3EndlessLevel();
        EXPECT_EQ(app.getQuestEp1SecretLevel(), basement.next);
        EXPECT_EQ(app.getQuestEp3EndlessLevel(), passage.next);
        EXPECT_EQ(app.getQuestEp1SecretClearCnt(), basement.clears);
        EXPECT_EQ(app.getQuestEp3EndlessClearCnt(), passage.clears);
    }
}

TEST_F(ProgressTest, TheMigrationPaysForLimitBreaksOnce) {
    const struct {
        const char *damageBreak, *levelBreak;
        int bonus;
    } cases[] = {{"0", "0", 0}, {"1", "0", 50'000}, {"0", "1", 100'000}, {"1", "1", 150'000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bonus);
        java->calls.clear();
        // A 0 under appData_isUpdate1_2_0 makes the launch run the migration.
        launchWith({{"appData_isUpdate1_2_0", "0"},
                    {"moneyData_amount", "10"},
                    {"skillData_7_level", c.damageBreak},
                    {"skillData_8_level", c.levelBreak}});
        // Starting again from the file just written shows that the bonus was saved and is not paid
        // twice.
        EXPECT_EQ(launchWith(readFile(kSave)).getMoneyData()->getAmount(), 10 + c.bonus);
        // The comparison serves as the length of the list: no dialog for no bonus, otherwise
        // exactly one over both launches.
        EXPECT_EQ(javaCalls("showDialog"),
                  std::vector<std::string>(c.bonus > 0, engine::format("|bonus %d||OK|0", c.bonus)));
    }
}

TEST_F(ProgressTest, NoCounterWrapsWhateverTheSaveHolds) {
    launch();
    const Values firstSave = readFile(kSave);
    for (const std::string sign : {"", "-"}) {
        Values extreme;
        // Taking the keys from a real first save puts every stored value out of range, including
        // those of keys added later.
        for (const auto& entry : firstSave) extreme[entry.first] = sign + "999999999999999999999999999999";
        AppData& app = launchWith(extreme);

        // What a cleared battle and a visit to the hub do.
        app.getQuestDetailDataAtId(1, 1)->addResult(true, 5);
        app.addQuestEp1SecretLevel();
        app.addQuestEp3EndlessLevel();
        for (WeaponData* weapon : app.getWeaponDataList()) weapon->addUseCnt();
        app.getScoreData()->updateScore(10, 2);
        app.getDistanceScoreData()->addScore(10);
        app.getPlayerData()->addExp(10);
        app.getMoneyData()->addAmount(10);
        app.getTimeData()->addLoginCnt();
        app.getStaminaData()->addStamina(1);
        app.updateQuestStarCnt();
        app.updateReleaseWeaponData();
        EXPECT_TRUE(app.getTimeData()->isDailyLogin());
        EXPECT_GE(app.getPlayerData()->getNextLevelExp(), 0);
        // The sum over all stages has to stop at the int limits too, not only the count of each
        // stage.
        EXPECT_EQ(app.getQuestPlayCnt(), sign.empty() ? INT_MAX : INT_MIN);
        app.saveData(true);

        Values saved = readFile(kSave);
        // Values at the low end still move by what was added: the gold goes from -2147483648 to
        // -2147483638 with 10 more. The clear count stays at the minimum, because a level below 1
        // only advances to 1. Use count and stamina do not stay negative, and an unknown weapon
        // falls back to 1, while the costume id is kept.
        const struct {
            const char *key, *fromHighest, *fromLowest;
        } cases[] = {
            {"questData1_1_playCnt", "2147483647", "-2147483647"},
            {"questData1_1_clearCnt", "2147483647", "-2147483647"},
            {"appData_questEp1SecretClearCnt", "2147483647", "-2147483648"},
            {"weaponData_102_useCnt", "9999999", "1"},
            {"scoreData_1_playCnt", "9223372036854775807", "-9223372036854775807"},
            {"scoreData_1_bestScore", "99999999.000000", "10.000000"},
            {"playerData_exp", "99999999", "-9223372036854775798"},
            {"playerData_weaponId", "1", "1"},
            {"playerData_wearId", "2147483647", "-2147483648"},
            {"moneyData_amount", "9999999", "-2147483638"},
            {"moneyData_totalAmount", "99999999", "-9223372036854775798"},
            {"timeData_loginCnt", "2147483647", "-2147483647"},
            {"timeData_lastLoginTime", "9223372036854775807", "-9223372036854775808"},
            {"staminaData_stamina", "99", "0"},
        };
        for (const auto& c : cases) EXPECT_EQ(saved[c.key], sign.empty() ? c.fromHighest : c.fromLowest) << c.key;
    }
}

TEST_F(ProgressTest, DiamondsBuyMoreGoldAsStarsAddUp) {
    // Each star adds 20 gold up to 250, then 50 up to 500, then 100 up to 750: 500 + 250 * 20 =
    // 5'500, plus 250 * 50 = 18'000, plus 250 * 100 = 43'000. Outside 0 to 750 the price stays at
    // the nearer end.
    const std::pair<int, int> cases[] = {{INT_MIN, 500}, {0, 500},      {1, 520},      {250, 5'500},     {251, 5'550},
                                         {500, 18'000},  {501, 18'100}, {750, 43'000}, {INT_MAX, 43'000}};
    for (const auto& [stars, gold] : cases) EXPECT_EQ(AppData::getDiamondPrice(stars), gold) << stars;
}

TEST_F(ProgressTest, NumbersAreShownRoundedDown) {
    // Rounding goes towards minus infinity, so -1.5 becomes -2. A negative zero shows no sign, and
    // a negative number of decimals works like 0.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{123.9, 0, "123m"},     {-1.5, 0, "-2m"},    {-0.0, 0, "0m"},       {99'999'999, 0, "99999999m"},
                 {12.3456, 2, "12.34m"}, {2.675, 2, "2.67m"}, {1.5, 6, "1.500000m"}, {7.9, -1, "7m"}};
    for (const auto& c : cases) EXPECT_EQ(AppData::getFormattedValue(c.value, c.decimals, "m", true), c.text);
    EXPECT_EQ(AppData::getFormattedMoney(1234, true), "1234G");
    EXPECT_EQ(AppData::getFormattedMoney(1234, false), "1234");
    EXPECT_EQ(AppData::getFormattedDistance(77, true), "77M");
}

}  // namespace
