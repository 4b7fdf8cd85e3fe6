/*
 * Covers what stands on the stage: towers that sink when members die, blocks that crack and break,
 * and enemies that wake, attack and counter. Towers are built by hand from relations and blocks
 * and settle after a harmless wave. Enemies face a hero who cannot be hurt, and their waves are
 * gathered by listen and turned into gaps, so that a whole attack pattern can be compared as one
 * list. Where no stage is needed, the objects are created alone.
 */
#include <algorithm>

#include "Classes/Parts/battle/LifeSprite.h"
#include "tests/battle/Battle.h"

using namespace engine;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

namespace {

using Towers = std::vector<TowerRelation*>;

BlockObjectSprite* stack(TowerRelation* tower) {
    // Blocks pile up only through the tower: each is given the same base position and finds its
    // height when the tower is laid out.
    return stage().createBlock(101, tower->getBasePosition(), tower);
}

/// Towers settle when one of the hero's waves ends.
void sendHarmlessWave(Battle& game) {
    field().onPlayerAttackBegin(AttackEntity::create(1, {}, 0, 0));
    game.runFor(0.3);
}

/// An enemy that stands right before the hero and cannot hurt him.
EnemyObjectSprite* addSparringPartner(int id) {
    // With damage capped at 0 he outlives the longest pattern, and so the battle does not end
    // early.
    hero().setDamageMax(0);
    hero().setHpMax(1e6);
    hero().sethp(1e6);
    return stage().createEnemy(id, {24, 0}, nullptr);
}

/// The seconds before each wave, counted from the one before it.
std::vector<double> gapsOf(const std::vector<Battle::Wave>& waves, double start) {
    std::vector<double> gaps;
    gaps.reserve(waves.size());
    // The exchange hands back the previous time while storing the current one, so waves at 5 and 9
    // after a start at 2 give 3 and 4.
    for (const auto& wave : waves) gaps.push_back(wave.time - std::exchange(start, wave.time));
    return gaps;
}

TEST(Tower, StacksAndThenSettlesThroughItsDead) {
    Battle game;
    game.startEmpty();
    TowerRelation* tower = stage().createTowerRelation({400, 0});
    auto *bottom = stack(tower), *middle = stack(tower);
    auto* rider = stage().createEnemy(101, {408, 0}, tower);
    tower->initView();
    EXPECT_EQ(middle->getPosition(), (Vec2{400, 8}));
    EXPECT_EQ(rider->getPosition(), (Vec2{408, 16}));

    // Only marked as dead, not removed: the layout itself must pass over it.
    middle->setIsLive(false);
    // Resets each member's count so that this update starts afresh for all of them.
    for (ObjectSprite* member : tower->getObjectArr()) member->clearRelationUpdateCnt();
    tower->updateView(nullptr);
    game.step();
    EXPECT_EQ(rider->getPositionY(), 16) << "an enemy hangs for a moment";
    game.step(5);
    // The rider comes down by the 8 dots of the dead block.
    EXPECT_EQ(rider->getPosition(), (Vec2{408, 8}));
    EXPECT_GT(bottom->getZOrder(), rider->getZOrder());

    // Works on a copy that holds references, because removal changes the tower's own list.
    for (ObjectSprite* member : RefVector<ObjectSprite>(tower->getObjectArr())) member->removeSprite();
    sendHarmlessWave(game);
    EXPECT_TRUE(stage().getRelationArr().empty());
}

TEST(Tower, WhatLiesAcrossTwoRestsOnTheHigher) {
    Battle game;
    game.startEmpty();
    const Towers towers{stage().createTowerRelation({400, 0}), stage().createTowerRelation({408, 0})};
    auto *left = stack(towers[0]), *right1 = stack(towers[1]), *right2 = stack(towers[1]);
    // The beam belongs to both towers, so neither can be laid out without regard to the other.
    auto* beam = stage().createBlock(StageSprite::BlockType::WideSoft, {400, 0}, towers);
    auto *onLeft = stack(towers[0]), *onRight = stack(towers[1]);
    for (TowerRelation* tower : towers) tower->initView();

    const auto expectBeamAt = [&](float y) {
        EXPECT_EQ(beam->getPositionY(), y);
        EXPECT_EQ(onLeft->getPositionY(), y + 8);
        EXPECT_EQ(onRight->getPositionY(), y + 8);
    };
    // The left tower is 8 high and the right one 16, and the beam takes the larger.
    expectBeamAt(16);
    // Without right1 both sides are 8 high. Without right2 the left block alone still holds the
    // beam at 8, and only when that goes does it reach the ground.
    for (const auto& [broken, y] : {std::pair{right1, 8}, {right2, 8}, {left, 0}}) {
        broken->removeSprite();
        sendHarmlessWave(game);
        expectBeamAt(y);
    }
}

TEST(Block, CracksAtAHalfAndAtAFifth) {
    TestGame game;
    BlockObjectSprite* block = BlockObjectSprite::create(101);
    game.scene()->addChild(block);
    EXPECT_FALSE(block->getIsViewChanged());
    block->setHpMax(1000);
    // Of 1000 hit points, 500 and 200 already show the next picture. The change is reported only
    // by the update that makes it, as 201 shows.
    for (const auto& [hp, frame, isChanged] :
         {std::tuple{501, "01", false}, {500, "02", true}, {201, "02", false}, {200, "03", true}}) {
        block->sethp(hp);
        block->updateView();
        EXPECT_TRUE(findSprite(std::string("game_obj_01_01_") + frame, block)) << hp;
        EXPECT_EQ(block->getIsViewChanged(), isChanged) << hp;
    }
}

TEST(Block, ThoseThatBreakTogetherMakeOneSound) {
    TestGame game;
    // The first break sounds and the one 0.05 s later is silent. The third, 0.10 s after the
    // first, sounds again, so a silent break does not prolong the pause.
    for (const auto& [wait, sounds] : {std::pair{0.0, 1}, {0.05, 1}, {0.05, 2}}) {
        game.passTime(wait);
        strike(*BlockObjectSprite::create(101), 255);
        EXPECT_EQ(std::ranges::count(game.events("effect"), "game_block_die.mp3"), sounds);
    }
}

TEST(Enemy, WakesInRangeAndAttacksAtThePaceOfItsAgility) {
    Battle game;
    game.startEmpty();
    EnemyObjectSprite* enemy = addSparringPartner(103);
    enemy->placeAt({80, 0});
    enemy->setAgility(0);
    const auto& waves = game.listen(kNotificationEnemyAttack);
    ASSERT_TRUE(game.runUntil([&] { return enemy->getAttackEnable(); }));
    // Three tiles of 8 dots before the enemy at 80, so he is at about 56 when it wakes.
    EXPECT_NEAR(hero().getPositionX(), 80 - 3 * 8, 1);

    const double woke = field().getTime();
    game.runFor(6);
    // The wait already running keeps its length: the waves come 5, 10, 10.5 and 11 s after waking,
    // although the agility changes at 6 s.
    enemy->setAgility(255);
    game.runFor(5.2);
    EXPECT_THAT(gapsOf(waves, woke), Pointwise(DoubleNear(kFrame), {5.0, 5.0, 0.5, 0.5}));
}

TEST(Enemy, AQuickStarterAttacksInBurstsAndEveryThirdOpensWithAPowerBlow) {
    Battle game;
    game.startEmpty();
    fixChance(0);
    EnemyObjectSprite* boss = addSparringPartner(2013);
    boss->setAgility(0);
    const auto& waves = game.listen(kNotificationEnemyAttack);
    const double start = field().getTime();
    ASSERT_TRUE(game.runUntil([&] { return waves.size() == 11; }));

    // Three bursts of three blows with 4 s between them. The first burst skips the long wait, and
    // the power blow follows the third after only 1.1 s.
    EXPECT_THAT(gapsOf(waves, start),
                Pointwise(DoubleNear(kFrame), {0.7, 0.7, 0.7, 4.0, 0.7, 0.7, 4.0, 0.7, 0.7, 1.1, 0.7}));
    for (std::size_t i = 0; i < waves.size(); ++i) {
        // The tenth wave has its own id and a fixed 999 in place of the usual 226.
        EXPECT_EQ(waves[i].attack->getWaveId(), i == 9 ? 2 : 1) << i;
        EXPECT_EQ(waves[i].attack->getBaseAttack(), i == 9 ? 999 : 226) << i;
    }
    EXPECT_EQ(boss->getColor(), kWhite);
}

TEST(Enemy, TwoBossesVaryTheirWait) {
    TestGame game;
    for (const int id : {2012, 10313}) {
        EnemyObjectSprite* boss = EnemyObjectSprite::create(id);
        boss->setAgility(0);
        // Each point of the draw adds a tenth of a second: 2.7 + 20 * 0.1 = 4.7.
        for (const auto& [draw, delay] : {std::pair{0, 2.7f}, {20, 4.7f}}) {
            fixChance(draw);
            EXPECT_FLOAT_EQ(boss->getDelayTime(), delay) << id;
        }
    }
}

TEST(Enemy, TheShadowsHammerLandsAsItsWaveLeaves) {
    Battle game;
    game.startEmpty();
    const Sprite* hammer = findSprite("game_enemy_103_11_hammer", addSparringPartner(10313));
    const auto& waves = game.listen(kNotificationEnemyAttack);
    ASSERT_TRUE(game.runUntil([&] { return !waves.empty(); }));
    // The rotation is looked at one frame after the wave, once the hammer's own action has moved
    // on.
    game.step();
    EXPECT_EQ(hammer->getRotation(), -90);
    game.runFor(0.1);
    EXPECT_EQ(hammer->getRotation(), -45);
}

TEST(Enemy, CountersOnlyTheFirstWaveOfASwing) {
    Battle game;
    game.startEmpty();
    EnemyObjectSprite* enemy = addSparringPartner(702);
    const auto& waves = game.listen(kNotificationEnemyAttack);
    game.step();
    // The life bar stays hidden until the enemy has been hurt.
    EXPECT_FALSE(findNode<LifeSprite>(enemy)->isVisible());
    // A blow from the second wave hurts but must not be answered, or one swing could draw several
    // counters.
    strike(*enemy, 40, 2);
    EXPECT_TRUE(findNode<LifeSprite>(enemy)->isVisible());
    game.runFor(0.5);
    EXPECT_EQ(waves.size(), 0u);

    strike(*enemy, 40);
    game.runFor(0.1);
    // Comes while the counter is being prepared and must not start another.
    strike(*enemy, 40);
    game.runFor(0.2);
    EXPECT_EQ(waves.size(), 1u);
    game.runFor(2.9);
    EXPECT_EQ(waves.size(), 1u) << "the counter took the place of the attack that was due";
}

TEST(Objects, GrowInTheBasementAndThePassage) {
    TestGame game;
    const auto statsOf = [](const ObjectSprite* o) {
        return std::vector<float>{
            o->gethp(),           float(o->getAttack()), float(o->getDefense()), float(o->getAgility()),
            float(o->getMoney()), float(o->getExp())};
    };
    EnemyObjectSprite* enemy = EnemyObjectSprite::create(103);
    enemy->setIsHigh(true);
    // Set twice on purpose, as the bonus may be applied only once.
    enemy->setIsHigh(true);
    // Compared with the plain values below, hit points grow by a fifth from 850 to 1020, attack
    // and defence by 60, and agility by 55.
    EXPECT_THAT(statsOf(enemy), ElementsAre(1020, 67, 68, 190, 4, 6));
    enemy->setIsHigh(false);
    EXPECT_THAT(statsOf(enemy), ElementsAre(850, 7, 8, 135, 3, 4));
    EnemyObjectSprite* boss = EnemyObjectSprite::create(111);
    boss->setIsHigh(true);
    EXPECT_EQ(boss->getHpMax(), 12000);

    EXPECT_THAT(statsOf(Enemy103ObjectSprite::create(201, 25)), ElementsAre(1500, 49, 53, 152, 83, 85));
    EXPECT_THAT(statsOf(Block103ObjectSprite::create(10301, 0)), ElementsAre(15375, 0, 302, 0, 8, 9));
}

}  // namespace
