/*
 * Checks how stored values turn into the player's level, stats, limits and costume. The tests
 * start the app through launch or launchWith and read the PlayerData back, so loading and the
 * formulas are covered together. statsOf puts six stats in one fixed order, which the expected
 * lists must follow. Skills act on the player from outside, through updatePlayerData or buy, so
 * those tests work on a skill first and then look at the player.
 */
#include "Classes/Data/Tables/LevelTable.h"
#include "tests/data/DataTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using PlayerTest = DataTest;

std::vector<int> statsOf(const PlayerData& p) {
    return {p.getHp(), p.getAttack(), p.getDefense(), p.getAgility(), p.getHeal(), p.getGuard()};
}

TEST_F(PlayerTest, ExperienceGivesTheLevelUpToTheLimit) {
    // Level 2 starts at 30 experience and costs 61 more, so 45 leaves 46 to go and a rate of 15 /
    // 61. Without the limit break the level stays at 99 with a full rate; with it, 949400 is
    // exactly the start of level 100. A negative amount adds to what is missing (30 + 5 = 35), but
    // the rate stops at 0.
    const struct {
        const char* exp;
        bool isLimitBroken;
        int level, toNext;
        float rate;
    } cases[] = {
        {"-5", false, 1, 35, 0},
        {"29", false, 1, 1, 29 / 30.f},
        {"30", false, 2, 61, 0},
        {"45", false, 2, 46, 15 / 61.f},
        {"915858", false, 98, 1, 32628 / 32629.f},
        {"949400", false, 99, 0, 1},
        {"949400", true, 100, 34473, 0},
        {"12792209", false, 99, 0, 1},
        {"12792209", true, 199, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        const PlayerData& player =
            *launchWith({{"playerData_exp", c.exp}, {"skillData_8_level", c.isLimitBroken ? "1" : "0"}})
                 .getPlayerData();
        EXPECT_EQ(player.getLevel(), c.level);
        EXPECT_EQ(player.getNextLevelExp(), c.toNext);
        EXPECT_FLOAT_EQ(player.getNextLevelExpRate(), c.rate);
    }
}

TEST_F(PlayerTest, EveryLevelCostsMoreAndTakesNothingAway) {
    // The limit break is set so that getLevelMax takes in the levels above 99 as well.
    const PlayerData& player = *launchWith({{"skillData_8_level", "1"}}).getPlayerData();
    for (int level = 2; level <= player.getLevelMax(); ++level) {
        SCOPED_TRACE(level);
        const PlayerBaseData& gain = *player.getSubPlayerBaseData(level - 1, level);
        // Rows start at level 1, so the row of a level sits at index level - 1.
        EXPECT_EQ(kLevelTable[level - 1].level, level);
        EXPECT_GT(gain.getExp(), player.getPlayerBaseData(level - 1)->getExp());
        EXPECT_GE(std::min({gain.getHp(), gain.getAttack(), gain.getDefense(), gain.getAgility()}), 0);
    }
    // Level 0 has no row, yet the call returns an object that can be read, with 0 HP, and logs
    // kUnsupportedId.
    EXPECT_EQ(player.getPlayerBaseData(0)->getHp(), 0);
    EXPECT_THAT(log.lines, Contains(kUnsupportedId));
}

TEST_F(PlayerTest, AGainIsRememberedForTheResultScreen) {
    PlayerData& player = *launch().getPlayerData();
    // 40 passes the 30 that level 2 needs, while getLastLevel still gives 1, so the gain below is
    // level 2 less level 1.
    player.addExp(40);
    EXPECT_EQ(player.getLastExp(), 40);
    const PlayerBaseData& gain = *player.getSubPlayerBaseData(player.getLastLevel(), player.getLevel());
    EXPECT_THAT((std::vector{gain.getHp(), gain.getAttack(), gain.getDefense(), gain.getAgility()}),
                ElementsAre(80, 1, 2, 3));
}

TEST_F(PlayerTest, StatsAreTheSumOfLevelWeaponAndSkills) {
    const Values highSkills = {{"skillData_1_level", "60"},    {"skillData_2_level", "45"},
                               {"skillData_3_level", "60"},    {"skillData_4_level", "30"},
                               {"skillData_5_level", "60"},    {"skillData_6_level", "15"},
                               {"playerData_exp", "99999999"}, {"playerData_weaponId", "24"}};
    const auto plus = [](Values a, const Values& b) {
        // insert leaves a key that is already there alone, so b can add entries but not replace
        // any.
        a.insert(b.begin(), b.end());
        return a;
    };
    // With the same weapon in both of the last cases, 224 stays in the attack. The level's part
    // falls from 147 to 73, and the skill's 135 goes altogether when the limit break is not there.
    const struct {
        const char* what;
        Values save;
        std::vector<int> stats;
    } cases[] = {
        {"a new game", {}, {200, 3, 5, 5, 0, 0}},
        {"an unknown weapon", {{"playerData_weaponId", "50"}}, {200, 3, 5, 5, 0, 0}},
        {"a weapon that stands alone",
         {{"playerData_weaponId", "102"}, {"weaponData_102_useCnt", "9"}, {"skillData_2_level", "5"}},
         {200, 10, 5, 5, 0, 0}},
        {"the limit break loads before the levels that need it",
         plus(highSkills, {{"skillData_8_level", "1"}}),
         {19'999, 147 + 224 + 135, 511, 255, 511, 255}},
        {"without it those levels do not exist", highSkills, {6'999, 73 + 224, 165, 255, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(statsOf(*launchWith(c.save).getPlayerData()), c.stats) << c.what;
}

TEST_F(PlayerTest, StatsStopAtTheirCapsButAttackHasNone) {
    PlayerData& player = *launch().getPlayerData();
    for (int id = SkillId::kHp; id <= SkillId::kGuard; ++id) {
        SkillData* skill = SkillData::create(id, 0);
        // 30'000 is above every cap, so each stat but attack ends at its cap, and attack shows the
        // plain sum 3 + 30'000. HP reaches 19'999 even though no limit break was bought.
        skill->setData("", 1, 30'000, 0, 0);
        skill->updatePlayerData();
    }
    EXPECT_THAT(statsOf(player), ElementsAre(19'999, 30'003, 511, 255, 511, 255));
}

TEST_F(PlayerTest, BuyingTheLimitBreaksLiftsTheLimits) {
    AppData& app = launchWith({{"playerData_exp", "1000000"}, {"skillData_1_level", "30"}});
    PlayerData& player = *app.getPlayerData();
    const auto limits = [&] {
        return std::vector{player.getDamageMax(), player.getLevel(), player.getHpMax(), player.getAttackMax()};
    };
    SkillData& hp = *app.getSkillDataAtId(SkillId::kHp);
    EXPECT_THAT(limits(), ElementsAre(9'999, 99, 9'999, 255));
    // Level 30 is as far as this skill goes until the level limit break is bought; the same call
    // succeeds further down.
    EXPECT_FALSE(hp.buy());

    ASSERT_TRUE(app.getSkillDataAtId(SkillId::kDamageLimitBreak)->buy());
    EXPECT_THAT(limits(), ElementsAre(99'999, 99, 9'999, 255));

    ASSERT_TRUE(app.getSkillDataAtId(SkillId::kLevelLimitBreak)->buy());
    EXPECT_THAT(limits(), ElementsAre(99'999, 101, 19'999, 511));
    // The purchase lifts the level at once, from experience already stored, but the remembered
    // level follows only with updateExp.
    EXPECT_EQ(player.getLastLevel(), 99);
    player.updateExp();
    EXPECT_EQ(player.getLastLevel(), 101);

    ASSERT_TRUE(hp.buy());
    EXPECT_EQ(player.getHp(), 7'149 + 3'100);
}

TEST_F(PlayerTest, ChangingCostumeGoesRoundThoseOwned) {
    const struct {
        int worn;
        std::vector<int> owned;
        int next;
    } cases[] = {{1, {1}, 1}, {1, {1, 3, 5}, 3}, {3, {1, 3, 5}, 5}, {6, {1, 6}, 1},
                 {2, {1}, 1}, {77, {2, 4}, 2},   {77, {}, 77}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Costume 1 is owned by default, so it is taken away here to let each case list exactly
        // what is owned.
        AppData& app = launchWith({{"playerData_wearId", std::to_string(c.worn)}, {"_1_isBought", "0"}});
        for (const int id : c.owned) app.getWearDataAtId(id)->buy();
        EXPECT_EQ(app.getPlayerData()->changeWearId(), c.next != c.worn);
        EXPECT_EQ(app.getPlayerData()->getWearId(), c.next);
        // Buying sets the new mark and changing into a costume clears it. Where the only owned
        // costume is already worn, nothing changes and its mark stays.
        for (const int id : c.owned) EXPECT_EQ(app.getWearDataAtId(id)->getIsNew(), id != c.next || id == c.worn);
    }
}

}  // namespace
