/*
 * Checks the tables of enemies, blocks, weapons, quests, costumes and skills, first as bare rows
 * made by id and then as records of a launched game. The row tests call create() directly and need
 * no save. The others go through launch(), or through launchWith() where a table of cases needs a
 * fresh save for each row, so the loaded AppData is the state they work on. Many inputs sit on
 * both sides of a limit, so that moving the limit by one fails a case.
 */
#include <climits>

#include "Classes/Data/BlockData.h"
#include "Classes/Data/EnemyData.h"
#include "tests/data/DataTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using CatalogueTest = DataTest;

/// How many ids give a filled row. Every other must raise the assertion.
template <class Row>
int countRows(LogCapture& log) {
    // Id 0 stands for no row: create() answers null and logs nothing, unlike an unknown id, which
    // gives an object with another identifier and one logged assertion. The empty log is also a
    // precondition, as a line left by an earlier call would spoil the count for id 1.
    EXPECT_EQ(Row::create(0), nullptr);
    EXPECT_THAT(log.lines, IsEmpty());
    int count = 0;
    // The range runs past 20148, the highest id used below, so a stray row between the groups of
    // ids shows up in the count too.
    for (int id = 1; id <= 20'300; ++id) {
        const bool isFilled = Row::create(id)->getIdentifier() == id;
        EXPECT_EQ(std::ranges::count(log.lines, kUnsupportedId), isFilled ? 0 : 1) << id;
        count += isFilled;
        log.lines.clear();
        // Releases the row of this pass, so that 20,300 of them do not pile up. The row must not
        // be used after this, which is why isFilled is read first.
        engine::drainAutoreleasePool();
    }
    return count;
}

TEST_F(CatalogueTest, OnlyTheDesignedIdsHaveRows) {
    EXPECT_EQ(countRows<EnemyData>(log), 135);
    EXPECT_EQ(countRows<BlockData>(log), 136);
    EXPECT_EQ(countRows<WeaponData>(log), 27);

    EXPECT_EQ(QuestData::create(0), nullptr);
    // An unknown quest still gives an object, only without stages, and logs two lines: the message
    // and the place. Quest 0 logs nothing and countRows() leaves the log empty, so these two lines
    // are all there is.
    EXPECT_THAT(QuestData::create(21)->getDetailArr(), IsEmpty());
    EXPECT_THAT(log.lines, ElementsAre(kUnsupportedId, StartsWith("Classes/Data/QuestData function:create line:")));
    EXPECT_EQ(WearData::create(7), nullptr);
    EXPECT_EQ(SkillData::create(9, 0), nullptr);
}

TEST_F(CatalogueTest, EnemiesBlocksAndWeaponsGetTheirColumns) {
    // One text for the whole row lets a single comparison cover its columns and show the one that
    // differs. The id is the stage times 100 plus the type: 10313 is stage 103, type 13. The
    // blocks below follow the same rule.
    const auto enemy = [](int id) {
        const EnemyData& e = *EnemyData::create(id);
        return engine::format("%d/%d hp %d atk %d def %d agi %d area %d %dG %dxp %gx%g%s%s%s burst %d shift %g",
                              e.getStageId(), e.getType(), e.getHp(), e.getAttack(), e.getDefense(), e.getAgility(),
                              e.getAttackArea(), e.getMoney(), e.getExp(), e.getSize().width, e.getSize().height,
                              e.getIsBoss() ? " boss" : "", e.getIsCounterAttack() ? " counter" : "",
                              e.getIsFirstAttack() ? " first" : "", e.getContinuousAttack(), e.getOffsetPosition().x);
    };
    EXPECT_EQ(enemy(702), "7/2 hp 7500 atk 39 def 64 agi 110 area 2 17G 22xp 8x8 counter burst 0 shift 0");
    EXPECT_EQ(enemy(1013), "10/13 hp 400000 atk 75 def 105 agi 100 area 10 240G 150xp 16x12 boss burst 1 shift 0");
    EXPECT_EQ(enemy(10313),
              "103/13 hp 3000000 atk 266 def 270 agi 156 area 10 600G 600xp 12x12 boss first burst 2 shift -12");

    const auto block = [](int id) {
        const BlockData& b = *BlockData::create(id);
        return engine::format("%d/%d hp %d def %d %dG %dxp %gx%g", b.getStageId(), b.getType(), b.getHp(),
                              b.getDefense(), b.getMoney(), b.getExp(), b.getSize().width, b.getSize().height);
    };
    EXPECT_EQ(block(101), "1/1 hp 50 def 4 1G 1xp 8x8");
    EXPECT_EQ(block(10304), "103/4 hp 17000 def 334 16G 20xp 16x8");
    EXPECT_EQ(block(20101), "201/1 hp 100 def 10 3G 0xp 8x8");
    EXPECT_EQ(block(20147), "201/47 hp 18000 def 250 160G 0xp 16x16");
    EXPECT_EQ(block(20148), "201/48 hp 36000 def 250 800G 0xp 32x32");

    const auto weapon = [](int id) {
        const WeaponData& w = *WeaponData::create(id);
        return engine::format("%dG atk %d area %d-%d waves %d charge %d head %g-%g type %d%s", w.getPrice(),
                              w.getAttack(), w.getAttackAreaMin(), w.getAttackArea(), w.getAttackCnt(),
                              w.getChargePer(), w.getHeadCenterDistance(), w.getHeadTopDistance(), w.getType(),
                              w.getIsSecret() ? " secret" : "");
    };
    EXPECT_EQ(weapon(22), "220000G atk 48 area 2-6 waves 2 charge 0 head 13-18 type 1");
    EXPECT_EQ(weapon(101), "0G atk 1 area 2-2 waves 1 charge 0 head 13-18 type 2 secret");
    EXPECT_EQ(weapon(103), "0G atk 255 area 3-12 waves 1 charge 40 head 13-18 type 1 secret");
}

TEST_F(CatalogueTest, OnlySomeQuestsHaveACover) {
    std::vector<int> covered;
    for (const QuestData* quest : launch().getQuestDataList()) {
        if (quest->getCoverEneble()) covered.push_back(quest->getIdentifier());
    }
    // ElementsAre fixes the order as well, which is that of the quest list.
    EXPECT_THAT(covered, ElementsAre(16, 17, 19, 20, 103));
    EXPECT_EQ(QuestData::create(19)->getCoverColor(), (engine::Color{55, 40, 120}));
    EXPECT_EQ(QuestData::create(103)->getCoverColor(), engine::kBlack);
}

// The rows fit one star for the clear plus up to two each for time and hit points. In stage 1 of
// quest 1, 30.99 seconds with 0.9 left gives 1 + 2 + 2 = 5, 31 seconds with 0.89 gives 1 + 1 + 1 =
// 3, and 76 seconds with 0.49 leaves only the 1. The last five rows are stages without stars,
// where even a perfect second gives 0. A lost play gives 0 everywhere.
TEST_F(CatalogueTest, StarsGoByTimeAndHitPoints) {
    const struct {
        int quest, stage;
        double seconds;
        float hpRate;
        int stars;
    } cases[] = {
        {1, 1, 30.99, 0.9f, 5}, {1, 1, 31, 0.89f, 3}, {1, 1, 75.5, 0.5f, 3}, {1, 1, 76, 0.49f, 1}, {1, 5, 45.9, 0, 3},
        {11, 5, 46, 0, 2},      {11, 10, 90.9, 0, 2}, {11, 10, 91, 1, 3},    {10, 101, 1, 1, 0},   {10, 102, 1, 1, 0},
        {20, 101, 1, 1, 0},     {103, 1, 1, 1, 0},    {201, 2, 1, 1, 0},
    };
    const AppData& app = launch();
    for (const auto& c : cases) {
        const QuestDetailData& stage = *app.getQuestDetailDataAtId(c.quest, c.stage);
        EXPECT_EQ(stage.getStarResult(true, c.seconds, c.hpRate), c.stars) << &c - cases;
        EXPECT_EQ(stage.getStarResult(false, c.seconds, c.hpRate), 0);
    }
}

// The plays build on each other, so their order matters. A loss changes neither number, while each
// clear is counted whatever its stars. The best never falls, as 3 after 4 shows, and stays within
// 0 to 5: -1 leaves 0 and 9 becomes 5.
TEST_F(CatalogueTest, OnlyAClearRaisesTheBestStars) {
    QuestDetailData& stage = *launch().getQuestDetailDataAtId(1, 1);
    const struct {
        bool clear;
        int stars, best, clears;
    } plays[] = {{false, 5, 0, 0}, {true, -1, 0, 1}, {true, 4, 4, 2}, {true, 3, 4, 3}, {true, 9, 5, 4}};
    for (const auto& play : plays) {
        stage.addResult(play.clear, play.stars);
        EXPECT_EQ(stage.getStarCnt(), play.best);
        EXPECT_EQ(stage.getClearCnt(), play.clears);
    }
}

// The rows match gold * secondsLeft / 180, rounded up: 250 * 30 / 180 is 41.67 and pays 42, and
// 101 gold with one second left still pays 1. No gold or no time pays nothing.
TEST_F(CatalogueTest, TheTimeBonusIsRoundedUp) {
    const struct {
        int gold;
        double secondsLeft;
        int bonus;
    } cases[] = {{0, 100, 0}, {100, 0, 0}, {100, 45, 25}, {101, 1, 1}, {250, 30, 42}, {1000, 120, 667}};
    for (const auto& c : cases) EXPECT_EQ(QuestData::getTimeBonus(c.gold, c.secondsLeft), c.bonus);
}

// Both languages load the same texts, so the differences here come from the code: Japanese names
// get full-width digits, and the game name "Woods5" loses its space. In stage 102 of quest 10 and
// stage 1 of quest 103 the number comes from the save instead of the stage, and with it the boss:
// floor 20 has one and floor 15 has none, but level 15 has.
TEST_F(CatalogueTest, StagesKnowTheirNamesAndBosses) {
    const struct {
        int quest, stage;
        const char *language, *floor, *name, *gameName;
        bool isBoss;
    } cases[] = {
        {3, 4, "en", "1", "Stage 4", "Woods 4", false},
        {3, 5, "ja", "1", "Stage ５", "Woods5", true},
        {10, 101, "en", "1", "Castle", "Castle", true},
        {10, 102, "en", "15", "Floor 15", "Floor 15", false},
        {10, 102, "ja", "20", "Floor ２０", "Floor ２０", true},
        {10, 102, "en", "-3", "Floor -3", "Floor -3", false},
        {103, 1, "en", "15", "Level 15", "Level 15", true},
        {103, 1, "en", "16", "Level 16", "Level 16", false},
        {201, 2, "en", "1", "Hard", "Score", false},
    };
    for (const auto& c : cases) {
        // Set before launchWith() builds the records anew, so that they never see the language of
        // the previous case.
        engine::platform().language = c.language;
        const AppData& app =
            launchWith({{"appData_questEp1SecretLevel", c.floor}, {"appData_questEp3EndlessLevel", c.floor}});
        QuestDetailData& stage = *app.getQuestDetailDataAtId(c.quest, c.stage);
        EXPECT_EQ(stage.getName(), c.name);
        EXPECT_EQ(stage.getGameName(), c.gameName);
        EXPECT_EQ(stage.getIsBoss(), c.isBoss) << c.name;
    }
}

// Weapon 102 gives an attack of uses + 1 up to 128 and an area of 2 + uses / 10 up to 10: 79 uses
// make 80 and 9, 80 uses make 81 and 10. Weapon 101 stops at 255 and widens only at 254 uses. The
// closing message belongs to one exact count, 128 or 254, and later uses are silent. INT_MAX shows
// that the cap holds without an overflow.
TEST_F(CatalogueTest, TwoWeaponsGrowWithUseAndTheHeroWithThem) {
    const struct {
        int id, useCnt, attack, areaMin, area;
        const char* message;
    } cases[] = {
        {102, 9, 10, 0, 2, "Rust flakes"},
        {102, 10, 11, 0, 3, "Rust flakes"},
        {102, 79, 80, 0, 9, "Rust flakes"},
        {102, 80, 81, 0, 10, "Rust flakes"},
        {102, 127, 128, 0, 10, "Rust flakes"},
        {102, 128, 128, 0, 10, "Rust shines"},
        {102, 129, 128, 0, 10, ""},
        {101, 253, 254, 2, 2, "Toy grows"},
        {101, 254, 255, 3, 3, "Toy is grown"},
        {101, INT_MAX, 255, 3, 3, ""},
        {103, 5, 255 + 1, 3, 12, ""},
    };
    for (const auto& c : cases) {
        // Once straight from the save, and once by the use that reaches the count.
        for (const int toGo : {0, 1}) {
            SCOPED_TRACE(engine::format("weapon %d, %d + %d uses", c.id, c.useCnt - toGo, toGo));
            AppData& app =
                launchWith({{"playerData_weaponId", std::to_string(c.id)},
                            {engine::format("weaponData_%d_useCnt", c.id), std::to_string(c.useCnt - toGo)}});
            // The save was one use short, so this must end in the same numbers and message as
            // loading the full count.
            if (toGo) app.getWeaponDataAtId(c.id)->addUseCnt();
            const PlayerData& player = *app.getPlayerData();
            EXPECT_EQ(player.getAttack(), c.attack);
            EXPECT_EQ(player.getAttackAreaMin(), c.areaMin);
            EXPECT_EQ(player.getAttackAreaMax(), c.area);
            EXPECT_EQ(app.getWeaponDataAtId(c.id)->getGrowthMsg(), c.message);
        }
    }
}

TEST_F(CatalogueTest, EachSkillHasItsLevelsUpToACap) {
    const struct {
        int id, cap, brokenCap;
        std::vector<int> topRow;  // value, price, player level
    } skills[] = {
        {1, 30, 60, {6000, 100'000, 150}}, {2, 30, 60, {180, 100'000, 150}}, {3, 30, 60, {180, 100'000, 150}},
        {4, 30, 30, {90, 15'000, 50}},     {5, 30, 60, {511, 200'000, 150}}, {6, 10, 15, {255, 500'000, 150}},
        {7, 1, 1, {1, 150'000, 0}},        {8, 1, 1, {1, 200'000, 99}},
    };
    // The level limit break is bought last, so the first round finds the plain caps and the second the raised ones.
    const AppData& app = launch();
    for (const bool isBroken : {false, true}) {
        for (const auto& s : skills) {
            SkillData& skill = *app.getSkillDataAtId(s.id);
            // Buys until it is refused, which happens at the cap. Skill 1 stops at 30 in the first
            // round and, after the last skill of the table is bought, goes on to 60 in the second.
            while (skill.buy()) {
            }
            EXPECT_EQ(skill.getLevel(), isBroken ? s.brokenCap : s.cap) << s.id;
            EXPECT_EQ(skill.getNextData(), nullptr);
        }
    }
    // Runs after both rounds, so the row compared is the one at the raised cap.
    for (const auto& s : skills) {
        const SkillData& skill = *app.getSkillDataAtId(s.id);
        EXPECT_EQ((std::vector{skill.getValue(), skill.getPrice(), skill.getReleasePlayerLevel()}), s.topRow) << s.id;
    }
    EXPECT_EQ(SkillData::create(SkillId::kHp, -1), nullptr);
    // The level is padded to two places, which keeps names of one and two digits equally long.
    EXPECT_EQ(SkillData::create(SkillId::kHp, 9)->getName(), "HP LV 9");
    EXPECT_EQ(SkillData::create(SkillId::kHp, 10)->getName(), "HP LV10");
    EXPECT_EQ(SkillData::create(SkillId::kLevelLimitBreak, 0)->getName(), "");
    EXPECT_EQ(SkillData::create(SkillId::kLevelLimitBreak, 1)->getShortName(), "レベルとっぱ");
}

// Skill 1 is saved at level 5, so the first two rows test its next level, which opens at exactly
// 1490 experience. Skill 7 needs a clear of stage 101 in quest 10, skill 6 needs that clear and
// experience, and skill 8 needs experience alone. The flag is set in the rows that offer 7 or 8;
// skills 1 to 5 alone leave it clear.
TEST_F(CatalogueTest, SkillsComeOnOfferWithProgress) {
    const struct {
        const char *exp, *episode1Clears;
        std::vector<int> onOffer;
        bool isNew;
    } cases[] = {
        {"1489", "0", {2, 3, 4, 5}, false},           {"1490", "0", {1, 2, 3, 4, 5}, false},
        {"1490", "1", {7, 1, 2, 3, 4, 5}, true},      {"915858", "0", {1, 2, 3, 4, 5}, false},
        {"915858", "1", {7, 6, 1, 2, 3, 4, 5}, true}, {"915859", "0", {8, 1, 2, 3, 4, 5}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const AppData& app = launchWith(
            {{"playerData_exp", c.exp}, {"questData10_101_clearCnt", c.episode1Clears}, {"skillData_1_level", "5"}});
        std::vector<int> onOffer;
        for (const SkillData* skill : app.getSkillDataList()) {
            // getNextData() is null at the cap. These saves keep the skills below theirs, so it
            // can be followed unchecked.
            if (skill->getNextData()->getIsOpen()) onOffer.push_back(skill->getIdentifier());
        }
        EXPECT_EQ(onOffer, c.onOffer);
        EXPECT_EQ(app.getIsNewSkill(), c.isNew);
    }
}

TEST_F(CatalogueTest, ACostumeIsGivenOnce) {
    const AppData& app = launch();
    // Must come before the buys, since earlier posts are not counted. The reference keeps
    // following the count.
    const int& posts = countPosts("wearUpdate");
    app.getWearDataAtId(WearId::kFirst)->buy();
    EXPECT_FALSE(app.getIsNewWear());
    app.getWearDataAtId(2)->buy();
    EXPECT_TRUE(app.getIsNewWear());
    EXPECT_EQ(posts, 1);
}

}  // namespace
