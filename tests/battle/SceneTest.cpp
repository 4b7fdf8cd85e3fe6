/*
 * Plays whole battles and checks what they leave behind: the save, the analytics calls, the lines
 * of the result and the scene that follows. Play covers the ways a battle can end, Pause what must
 * stand still in between, and Leaving the music, the stories and the release of all objects. A
 * typical test starts a stage, brings about an end, compares the saved values and then taps
 * through the result, which has to be read before the next scene is there.
 */
#include <algorithm>

#include "Classes/Layers/ZQVBaseLayer.h"
#include "Classes/Scenes/ModeScene.h"
#include "Classes/Scenes/ScenarioScene.h"
#include "Classes/Utils/Utils.h"
#include "engine/core/Format.h"
#include "tests/battle/Battle.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

using Arguments = std::vector<JavaArgument>;

/// The saved values that a battle on the first stage can change.
auto savedAs(int plays, int clears, int stars, int gold, int exp) {
    const auto text = [](int value) { return std::to_string(value); };
    // After one battle, the opening of the next stage and the use of the hammer are both 0 or 1
    // just as the clears are, so they share a number. Other saved values are ignored.
    return IsSupersetOf(Save{{"questData1_1_playCnt", text(plays)},
                             {"questData1_1_clearCnt", text(clears)},
                             {"questData1_1_starCnt", text(stars)},
                             {"questData1_2_isOpen", text(clears)},
                             {"weaponData_1_useCnt", text(clears)},
                             {"moneyData_amount", text(gold)},
                             {"playerData_exp", text(exp)}});
}

/// Swings at whatever stops the hero until the condition holds.
void hammerUntil(Battle& game, const std::function<bool()>& condition) {
    // The limit keeps a blocked hero from hanging the test. It allows at least 90 s of battle.
    for (int swings = 0; swings < 300 && !condition(); ++swings) {
        game.tap(Battle::kFinger);
        game.runFor(0.3);
    }
    ASSERT_TRUE(condition());
}

bool isFacingAnEnemy() {
    // The front of the list is the object the hero meets first. The list must not be empty here.
    return dynamic_cast<EnemyObjectSprite*>(stage().getEnemyArr().front().get()) != nullptr;
}

void pauseByButton(Battle& game) {
    game.tapButton("cmm_icon_pause");
    ASSERT_EQ(battleScene().getState(), GameState::Paused);
}

TEST(Play, ANewPlayerClearsTheFirstStage) {
    Battle game;
    game.start();
    // Summed before the first swing, as broken objects leave the list.
    int gold = 0, exp = 0;
    for (const ObjectSprite* object : stage().getEnemyArr()) {
        gold += object->getMoney();
        exp += object->getExp();
    }
    hammerUntil(game, [&] { return game.hasEnded(); });
    ASSERT_EQ(field().getEndType(), GameEndType::Cleared);

    // Half the gold, scaled by the time left of 90 s and rounded up: with 45 s left, 20 gold would
    // bring 45 / 90 * 20 / 2 = 5.
    const int bonus = static_cast<int>(std::ceil(field().getTimeLeft() / 90 * gold / 2));
    // Taken from the same rule the battle uses, because time and health depend on how the fight
    // went.
    const int stars = app().getQuestDetailDataAtId(1, 1)->getStarResult(true, field().getTime(), hero().getHpRate());
    EXPECT_THAT(game.savedValues(), savedAs(1, 1, stars, gold + bonus, exp));
    EXPECT_EQ(std::stod(game.savedValues()["scoreData_totalScore"]), 100);
    EXPECT_THAT(game.events("music"), Contains("game_bgm_std.mp3"));
    EXPECT_THAT(game.javaCalls("sendAnalyticsEvent"),
                ElementsAre(Arguments{"Quest", "PLay", "1_1", 0}, Arguments{"Quest", "Clear", "1_1", stars},
                            Arguments{"Status", "Levelup", "2", 1}));
    EXPECT_EQ(game.javaCalls("submitRankData").size(), 2u);

    EXPECT_THAT(game.readResult(),
                ElementsAre("Road cleared. Nicely struck!", format("Earned %dEXP, %dG, ★%d.", exp, gold, stars),
                            format("A tip for quick work: %dG!", bonus), "Tam is now level 2!", "Max HP rose by 80.",
                            "Attack rose by 1.", "Defence rose by 2.", "Agility rose by 3."));
    EXPECT_EQ(std::ranges::count(game.events("effect"), "game_levelup.mp3"), 1);
    EXPECT_TRUE(game.isIn<ModeScene>());
}

TEST(Play, DyingKeepsTheGainsAndNothingElse) {
    Battle game;
    game.start();
    hammerUntil(game, isFacingAnEnemy);
    // A held finger keeps the guard down and never swings, so the enemy is sure to win.
    game.down(Battle::kFinger);
    ASSERT_TRUE(game.runUntil([&] { return game.hasEnded(); }, 100));
    EXPECT_EQ(field().getEndType(), GameEndType::Died);
    EXPECT_TRUE(findSprite("game_player_01_die"));
    EXPECT_FALSE(findSprite("game_hammer_area"));

    const int gold = field().getMoney(), exp = field().getExp();
    // The battle counts as played, and the gold and experience are kept, but there is no bonus, no
    // star, no use of the hammer and no next stage.
    EXPECT_THAT(game.savedValues(), savedAs(1, 0, 0, gold, exp));
    EXPECT_THAT(game.readResult(),
                ElementsAre("Flattened. Even iron needs a rest.", format("Earned %dEXP, %dG.", exp, gold)));
}

TEST(Play, TimeRunsOutAfterTenTicksAndNoEnemyAttacksAfterwards) {
    Battle game;
    game.startEmpty();
    // Holds the hero in place, or he would reach the goal before the time is up.
    game.addWall(16);
    EnemyObjectSprite* enemy = stage().createEnemy(101, {0, 0}, nullptr);
    // The enemy may attack throughout without ending the battle early.
    enemy->setAttack(0);
    ASSERT_TRUE(game.runUntil([&] { return game.hasEnded(); }, 121));
    EXPECT_NEAR(field().getTime(), 120, kFrame);
    EXPECT_EQ(field().getEndType(), GameEndType::TimeUp);
    EXPECT_EQ(std::ranges::count(game.events("effect"), "game_timeup.mp3"), 10);
    EXPECT_THAT(game.savedValues(), savedAs(1, 0, 0, 0, 0));

    // Listens only from the end on, so each wave found would be one too many.
    const auto& waves = game.listen(kNotificationEnemyAttack);
    game.runFor(10);
    EXPECT_THAT(waves, IsEmpty());
    EXPECT_THAT(game.readResult(), ElementsAre("Out of time. The iron has gone cold."));
}

TEST(Play, AFatalBlowInTheLastFrameIsATimeUpSavedOnce) {
    Battle game;
    game.startEmpty();
    game.addWall(16);
    // Less than a frame is left, so the blow below and the end of the time fall into the same
    // step. The time must win, and a second save would show as two plays.
    ASSERT_TRUE(game.runUntil([] { return field().getTimeLeft() < 0.016; }, 121));
    field().onEnemyAttackBegin(AttackEntity::create(1, hero().getPosition(), 8, 999));
    game.runFor(1);
    EXPECT_EQ(field().getEndType(), GameEndType::TimeUp);
    EXPECT_THAT(game.savedValues(), savedAs(1, 0, 0, 0, 0));
}

TEST(Play, AGrowingHammerHasItsSay) {
    // The clear makes this the 128th use of the hammer.
    Battle game({.save = {{"playerData_weaponId", "102"}, {"weaponData_102_useCnt", "127"}}});
    game.startEmpty();
    game.win();
    EXPECT_THAT(game.readResult(), Contains("Far away, something rumbles."));
}

TEST(Pause, HoldsTheBattleAndRetiringSavesNothing) {
    Battle game;
    game.hub();
    game.runFor(1);
    // The hub has paid out its daily present by now. It belongs in the save whatever the battle
    // does, so the last check needs the amount.
    const int dailyPresent = app().getMoneyData()->getAmount();
    game.start();
    hammerUntil(game, isFacingAnEnemy);
    ASSERT_GT(field().getMoney(), 0);
    game.runFor(1.5);
    game.background();
    game.foreground();
    // Going to the background pauses the battle, and coming back does not resume it.
    ASSERT_EQ(battleScene().getState(), GameState::Paused);

    const auto& waves = game.listen(kNotificationEnemyAttack);
    const double time = field().getTime();
    game.tap(Battle::kFinger);
    game.runFor(10);
    EXPECT_EQ(field().getTime(), time);
    EXPECT_THAT(waves, IsEmpty());
    game.tapButton("pose_btn_back");
    game.runFor(5);
    EXPECT_NEAR(field().getTime(), time + 5, 2 * kFrame);
    // The enemy attacks again, which shows that the silence before was due to the pause.
    EXPECT_FALSE(waves.empty());

    pauseByButton(game);
    game.tapButton("pose_btn_retire");
    EXPECT_TRUE(game.isIn<ModeScene>());
    // Forces a save, so that any gain the abandoned battle had left in memory would show up.
    app().saveData(true);
    EXPECT_THAT(game.savedValues(), savedAs(0, 0, 0, dailyPresent, 0));
}

TEST(Pause, HoldsTheCountIn) {
    Battle game;
    game.battle(1, 1);
    game.runFor(0.5);
    game.background();
    game.foreground();
    // The background alone does not change the state during the count-in.
    EXPECT_EQ(battleScene().getState(), GameState::SettingUp);
    game.back();
    game.runFor(3);
    game.tapButton("pose_btn_back");
    game.runFor(0.15);
    // Had the count-in run on through the 3 s of the pause, the clock would have started by now.
    EXPECT_EQ(field().getTime(), 0);
    game.runFor(0.5);
    EXPECT_GT(hero().getPositionX(), 16);
}

TEST(Pause, DropsAChargeHeldFromTheCountIn) {
    Battle game;
    game.battle(1, 1);
    // The finger goes down before the battle runs and is lifted only while it is paused, so the
    // hero himself may miss the lift.
    game.down(Battle::kFinger);
    game.runFor(1.5);
    EXPECT_TRUE(findSprite("game_hammer_area"));
    game.back();
    game.up(Battle::kFinger);
    game.tapButton("pose_btn_back");
    game.runFor(0.5);
    EXPECT_FALSE(findSprite("game_hammer_area"));
    // The guard is up again only if the charge was really given up.
    EXPECT_TRUE(strike(hero(), 1)->getIsDefense());
}

TEST(Pause, TheExitDialogIsAnsweredWhilePaused) {
    Battle game;
    game.start();
    game.back();
    EXPECT_THAT(game.javaCalls("showDialog"), IsEmpty());
    // The first press pauses, and only the second asks whether to leave.
    game.back();
    EXPECT_EQ(game.javaCalls("showDialog").size(), 1u);
    game.answer(ZQVBaseLayer::kExitDialogTag, true);
    game.step();
    EXPECT_EQ(game.javaCalls("runExit").size(), 1u);
}

TEST(Pause, AnEndedBattleCannotBePaused) {
    Battle game;
    game.startEmpty();
    game.win();
    game.tapButton("cmm_icon_pause");
    game.background();
    game.foreground();
    EXPECT_TRUE(game.hasEnded());
    EXPECT_FALSE(findButton("pose_btn_back"));
    EXPECT_THAT(game.readResult(), Contains("Road cleared. Nicely struck!"));
}

TEST(Leaving, EachStageHasItsMusicAndItsStory) {
    constexpr int kHub = -1;
    const struct {
        int quest, detail, floor;
        const char* music;
        int first, second;
    } cases[] = {
        {3, 4, 1, "std", kHub, kHub},     {3, 5, 1, "std", 3, kHub},         {10, 5, 1, "boss", 10, 10},
        {10, 101, 1, "boss", 103, 103},   {10, 102, 99, "boss", kHub, 105},  {10, 102, 100, "boss", kHub, kHub},
        {12, 5, 1, "std_2", kHub, kHub},  {12, 10, 1, "std_2", 12, kHub},    {20, 10, 1, "boss", 20, 20},
        {20, 101, 1, "boss_2", 303, 303}, {103, 1, 100, "std_2", 311, kHub},
    };
    // One game serves all rows, so what earlier rows unlocked still counts and their order
    // matters.
    Battle game;
    for (const auto& c : cases) {
        // Set once per row, not per play. Starting at 99, the first win raises the floor to 100,
        // and so the second play leads to story 105; the row after it starts at 100 and no longer
        // gets that story.
        app().setQuestEp1SecretLevel(c.floor);
        app().setQuestEp3EndlessLevel(c.floor);
        // The same stage is won twice, as some stories follow every win and others only the first.
        for (const int story : {c.first, c.second}) {
            SCOPED_TRACE(format("%d-%d at %d", c.quest, c.detail, c.floor));
            game.forgetEvents();
            game.startEmpty(c.quest, c.detail);
            EXPECT_THAT(game.events("music"), Contains(format("game_bgm_%s.mp3", c.music)));
            game.win();
            game.readResult();
            EXPECT_EQ(game.isIn<ScenarioScene>() ? app().getLastScenarioId() : kHub, story);
        }
    }
}

TEST(Leaving, TheBasementAndThePassageReportTheFloorPlayedAndTheFloorReached) {
    Battle game({.save = {{"appData_questEp1SecretLevel", "7"}, {"appData_questEp3EndlessLevel", "42"}}});
    game.startEmpty(QuestId::kEp1Last, StageId::kBasement);
    game.win();
    game.startEmpty(QuestId::kPassage, 1);
    game.win();
    // The start names the floor being played and the clear the one it leads to: 7 then 8, and 42
    // then 43.
    EXPECT_THAT(game.javaCalls("sendAnalyticsEvent"),
                ElementsAre(Arguments{"Quest", "PLay", "10_102_7", 0}, Arguments{"Quest", "Clear", "10_102_8", 0},
                            Arguments{"Quest", "PLay", "103_1_42", 0}, Arguments{"Quest", "Clear", "103_1_43", 0}));
}

TEST(Leaving, NoSceneIsSharedWhileTheNextIsBuilt) {
    struct Probe : Scene, SharedScene<Probe> {
        // Read while the object is being built, which is the moment when the old scene must no
        // longer be reachable.
        const Probe* sharedMeanwhile = sharedInstance();
        using SharedScene::releaseSharedInstance;
    };
    Probe::createSharedInstance();
    const Probe* next = Probe::createSharedInstance();
    EXPECT_EQ(next->sharedMeanwhile, nullptr);
    Probe::releaseSharedInstance(next);
    // Frees both probes here, so they do not add to the objects counted elsewhere.
    drainAutoreleasePool();
}

TEST(Leaving, EveryWayOutFreesTheWholeBattle) {
    Battle game;
    // Replaces the current scene with an empty one and lets a frame pass, so that only objects
    // that outlive a battle are counted.
    const auto objectsOnABareStage = [&] {
        game.open(Scene::create());
        game.step();
        return Ref::liveCount();
    };
    const std::function<void()> exits[] = {
        [&] {
            pauseByButton(game);
            game.tapButton("pose_btn_retire");
        },
        [&] {
            strike(hero(), 999);
            game.readResult();
        },
        [&] {
            // He cannot be hurt, so the time is the only thing left to end the battle.
            hero().setDamageMax(0);
            ASSERT_TRUE(game.runUntil([] { return field().getEndType() == GameEndType::TimeUp; }, 120));
            game.readResult();
        },
        [&] {
            // Clears the way to the goal without paying anything out.
            for (ObjectSprite* object : stage().getEnemyArr()) object->setIsLive(false);
            game.win();
            game.readResult();
        },
    };
    // The first round leaves behind what the save and the hub keep for good.
    std::size_t before = 0;
    for (const bool isMeasured : {false, true}) {
        for (const auto& leave : exits) {
            game.start(1, 4);
            game.swing(2);
            // Starts a swing right before leaving, so the exits also have to release an action
            // that is still running.
            game.tap(Battle::kFinger);
            leave();
            EXPECT_FALSE(ZQVGameScene::sharedInstance());
            if (isMeasured) {
                // Checked after each exit, so a leak can be traced to the way out that caused it.
                EXPECT_EQ(objectsOnABareStage(), before);
            }
        }
        before = objectsOnABareStage();
    }
}

}  // namespace
