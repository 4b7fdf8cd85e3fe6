/*
 * Follows the hero through walking, charging, swinging, guarding, being hit and ending the battle.
 * Touches go in through the game's finger, the waves he sends come back through listen, and his
 * pose is read from the frame name of his sprite. The timings build on each other: a touch charges
 * only after 0.2 s, a swing must finish before the next charge begins, and charging lowers the
 * guard.
 */
#include "Classes/Utils/Utils.h"
#include "tests/battle/Battle.h"

using namespace engine;
using testing::Contains;

namespace {

Launch withWeapon(int weaponId) {
    return {.save = {{"playerData_weaponId", std::to_string(weaponId)}}};
}

TEST(Hero, WalksUpToTheFirstLiveObjectWithTheCameraBehindHim) {
    Battle game;
    game.startEmpty();
    game.addWall(200);
    game.runFor(1);
    const float x = hero().getPositionX();
    game.runFor(1);
    // He walks 40 dots, or five tiles, in a second.
    EXPECT_NEAR(hero().getPositionX() - x, 40, 0.01);
    EXPECT_TRUE(findSprite("game_player_01_walk"));

    game.runFor(4);
    // Six seconds would take him past 200, so it is the wall that holds him there.
    EXPECT_EQ(hero().getPositionX(), 200);
    EXPECT_EQ(hero().getScreenBox().maxX(), 96);
    EXPECT_EQ(field().getDistance(), 20);
    EXPECT_TRUE(findSprite("game_player_01_keep"));
}

TEST(Hero, WearsTheFirstCostumeWhenTheSaveNamesNoRealOne) {
    Battle game({.save = {{"playerData_wearId", "7"}}});
    game.start();
    EXPECT_TRUE(findSprite("game_player_01_"));
}

TEST(Hero, ATapSwingsPlainAndAHoldCharges) {
    Battle game;
    game.startEmpty();
    game.addWall(16);
    hero().setAgility(0);
    hero().setAttackAreaMax(5);
    const auto& waves = game.listen(kNotificationPlayerAttack);

    // The starting hammer's tip is 2 dots past his front, and at agility 0 five tiles fill in 1.25 s.
    for (const auto& [hold, charge] : {std::pair{0.15, 0.0f}, {0.7, 0.4f}, {1.45, 1}, {3, 1}}) {
        // Charging starts 0.2 s after the touch: 0.7 s of holding gives (0.7 - 0.2) / 1.25 = 0.4
        // of a full charge, hence a reach of 2 + 38 * 0.4 = 17.2 dots and 0.04 more damage. Beyond
        // 1.45 s nothing more is gained.
        game.swing(hold);
        const AttackEntity& attack = *waves.back().attack;
        EXPECT_NEAR(attack.getDistanceMax(), 2 + 38 * charge, 0.01) << hold;
        EXPECT_NEAR(attack.getDamageRate(), 0.1 * charge, 1e-4) << hold;
        EXPECT_EQ(attack.getIsAttackArea(), charge > 0) << hold;
    }
}

TEST(Hero, ShowsHisChargeUntilHeSwings) {
    Battle game;
    game.startEmpty();
    game.down(Battle::kFinger);
    // Still under the 0.2 s in which a touch counts as a tap, so no charge may show yet.
    game.runFor(0.15);
    EXPECT_FALSE(findSprite("game_hammer_area"));
    game.runFor(0.3);
    EXPECT_EQ(findSprites("game_hammer_area").size(), 2u);
    EXPECT_TRUE(findSprite("game_player_eff_orb"));

    game.runFor(1);
    EXPECT_EQ(findSprites("game_hammer_area").size(), 3u) << "with the flash";
    EXPECT_EQ(findSprite("game_hammer_area.png")->getScale(), 16.0f / 32);
    // The orb belongs to the filling and goes out once the charge is full.
    EXPECT_FALSE(findSprite("game_player_eff_orb"));
    game.up(Battle::kFinger);
    game.step();
    EXPECT_FALSE(findSprite("game_hammer_area"));
    EXPECT_FALSE(findSprite("game_player_eff_charge"));
}

TEST(Hero, SwingsFasterWithAgility) {
    Battle game;
    game.startEmpty();
    const auto& waves = game.listen(kNotificationPlayerAttack);
    for (const auto& [agility, impact, total] : {std::tuple{0, 0.2, 0.3}, {255, 0.04, 0.05}}) {
        hero().setAgility(agility);
        const double start = field().getTime();
        hero().runAttack();
        ASSERT_TRUE(game.runUntil([] { return hero().getControlEnable(); }));
        // Waves leave on a frame, and 0.04 s is 2.4 frames, so the impact needs a frame of slack.
        // The totals of 0.3 and 0.05 s are 18 and 3 whole frames and can be checked more strictly.
        EXPECT_NEAR(waves.back().time - start, impact, kFrame);
        EXPECT_NEAR(field().getTime() - start, total, 1e-3);
    }
}

TEST(Hero, IsCriticalMoreOftenNearDeath) {
    Battle game;
    game.startEmpty();
    // A draw up to and including the limit is critical. The limit is 5 at full health and 50 at a
    // hundredth of it.
    for (const auto& [hpRate, draw, isCritical] :
         {std::tuple{1.0f, 5, true}, {1, 6, false}, {0.01f, 50, true}, {0.01f, 51, false}}) {
        fixChance(draw);
        hero().sethp(hero().getHpMax() * hpRate);
        EXPECT_EQ(hero().runAttack()->getIsCritical(), isCritical) << hpRate << " " << draw;
        // Lets the swing finish, since the next one can only begin after it.
        game.runFor(0.5);
    }
    EXPECT_NEAR(field().getPositionY(), 0, 1e-3) << "the shake is over";
}

TEST(Hero, ATouchDuringASwingChargesAfterItUnlessLifted) {
    Battle game;
    game.startEmpty();
    const auto& waves = game.listen(kNotificationPlayerAttack);
    game.tap(Battle::kFinger);
    // This touch falls into the running swing and is lifted again before its end, so it must lead
    // to neither a second wave nor a charge.
    game.tap(Battle::kFinger);
    game.runFor(1);
    EXPECT_EQ(waves.size(), 1u);
    EXPECT_EQ(hero().getChargeTime(Utils::getTimeNow()), 0);

    game.tap(Battle::kFinger);
    game.down(Battle::kFinger);
    game.runFor(1);
    // Of the second held, 0.3 s go to the swing still running and 0.2 s to the delay before a
    // charge.
    EXPECT_NEAR(hero().getChargeTime(Utils::getTimeNow()), 1 - 0.3 - 0.2, 2 * kFrame);
}

TEST(Hero, AFurtherWaveFollowsWithoutTheChargeBonus) {
    Battle game(withWeapon(22));
    game.startEmpty();
    const auto& waves = game.listen(kNotificationPlayerAttack);
    game.swing(1);
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_NEAR(waves[1].time - waves[0].time, 0.1, kFrame);
    // The second wave keeps the charged reach and loses only the extra damage.
    EXPECT_EQ(waves[1].attack->getDistanceMax(), waves[0].attack->getDistanceMax());
    EXPECT_EQ(waves[1].attack->getAttackCnt(), 2);
    EXPECT_GT(waves[0].attack->getDamageRate(), 0);
    EXPECT_EQ(waves[1].attack->getDamageRate(), 0);
}

TEST(Hero, TheToyHammerSwingsForAsLongAsItIsHeld) {
    Battle game(withWeapon(WeaponId::kToy));
    game.startEmpty();
    const auto& waves = game.listen(kNotificationPlayerAttack);
    game.down(Battle::kFinger);
    game.runFor(1);
    EXPECT_TRUE(findSprite("game_hammer_eff_attack_101"));
    game.up(Battle::kFinger);
    // Far longer than a swing takes, to show that none begins once the finger is up.
    game.runFor(3);
    EXPECT_EQ(waves.size(), 4u);
    EXPECT_THAT(game.events("effect"), Contains("game_player_attack_101.mp3"));
    EXPECT_FALSE(findSprite("game_hammer_eff_attack_101"));
}

TEST(Hero, GuardsUnlessHeCharges) {
    Battle game;
    game.startEmpty();
    fixChance(0);
    hero().setDefense(0);
    // The blow of 53 is halved and rounded up to 27. Touching the screen below drops the guard at
    // once, before any charge shows.
    EXPECT_EQ(strike(hero(), 1)->getDamage(), 27);
    EXPECT_TRUE(findSprite("game_player_01_defense"));
    game.down(Battle::kFinger);
    EXPECT_EQ(strike(hero(), 1)->getDamage(), 53);
    EXPECT_TRUE(findSprite("game_player_01_damage"));
}

TEST(Hero, IsKnockedBackByTheShareOfHisHitPoints) {
    Battle game;
    game.startEmpty();
    game.addWall(80);
    fixChance(0);
    hero().setDefense(0);
    hero().setDefenseEnable(false);
    // The blow always takes 53, so the maximum sets the share. A twentieth throws him 8 dots; a
    // hundredth would be 1.6 by the same measure but gets 3.2, and a half would be 80 but stops at
    // 32.
    for (const auto& [share, dots] : {std::pair{0.05f, 8.0f}, {0.01f, 3.2f}, {0.5f, 32}}) {
        // He must be back at the wall at 80 before the next blow is measured.
        game.runFor(2);
        hero().setHpMax(53 / share);
        hero().sethp(53 / share);
        strike(hero(), 1);
        float farthest = 0;
        // Looks at every frame because he starts walking back as soon as the push is over.
        for (int i = 0; i < 20; ++i, game.step()) farthest = std::max(farthest, 80 - hero().getPositionX());
        EXPECT_NEAR(farthest, dots, 0.2);
    }
}

TEST(Hero, KeepsHisEndPoseWhateverHeIsTold) {
    Battle game;
    game.startEmpty();
    // Leaves a swing running when the battle is won, so that its end cannot replace the pose
    // either.
    game.tap(Battle::kFinger);
    game.win();
    hero().runKeep();
    game.swing(1);
    EXPECT_TRUE(findSprite("game_player_01_pose"));
    EXPECT_FALSE(strike(hero(), 1));
}

TEST(Hero, ShowsGainsOverHisHeadForAMoment) {
    Battle game;
    game.startEmpty();
    hero().showMoney(12);
    hero().showExp(5);
    EXPECT_THAT(shownTexts(&hero()), testing::ElementsAre("12G", "5EXP"));
    game.runFor(0.2);
    EXPECT_TRUE(shownTexts(&hero()).empty());
}

TEST(Hero, HealsUpToHisMaximum) {
    Battle game;
    game.startEmpty();
    hero().setHeal(255);
    hero().sethp(1);
    game.runFor(0.9);
    // A heal of 255 restores about 111 hit points a second, so the missing 199 are back well
    // within the 2.9 s.
    EXPECT_NEAR(hero().gethp(), 1 + 99.99, 0.01);
    game.runFor(2);
    EXPECT_EQ(hero().gethp(), hero().getHpMax());
}

}  // namespace
