/*
 * Pins down how a blow turns into lost hit points, and how far and how long a wave carries. The
 * damage tests fix the random draw and hit a bare HpSprite, through getDamage for the number alone
 * or through runDamage for the outcome and the hit points left. The wave tests need no victim: one
 * asks an AttackEntity about single points, the other lets a PlayerAttackSprite grow frame by
 * frame.
 */
#include "tests/battle/Battle.h"

using namespace engine;

namespace {

RefPtr<HpSprite> dummy(float hp = 1e6) {
    HpSprite* sprite = make<HpSprite>();
    sprite->setHpMax(hp);
    sprite->sethp(hp);
    return sprite;
}

TEST(Damage, FollowsTheFormula) {
    TestGame game;
    // The draw adds to the damage: 10 against 0 gives 523 at draw 0 and 534 at draw 20. At draw 1
    // an attack of 50 still gets 1 through a defence of 120, but an attack of 0 gets nothing.
    const struct {
        int attack, defense, chance, cap, damage;
    } cases[] = {
        {100, 50, 0, 9999, 3922}, {10, 0, 0, 9999, 523},  {10, 0, 20, 9999, 534},    {1, 0, 0, 9999, 53},
        {50, 100, 0, 9999, 48},   {50, 100, 5, 9999, 50}, {255, 0, 0, 99999, 13332}, {255, 0, 0, 9999, 9999},
        {50, 120, 0, 9999, 0},    {50, 120, 1, 9999, 1},  {0, 120, 1, 9999, 0},
    };
    const auto target = dummy();
    for (const auto& c : cases) {
        fixChance(c.chance);
        target->setDamageMax(c.cap);
        EXPECT_EQ(target->getDamage(c.attack, c.defense), c.damage) << c.attack << " against " << c.defense;
    }
}

TEST(Damage, IsChargedThenDoubledThenCappedThenGuarded) {
    TestGame game;
    fixChance(0);
    // The numbers betray the order. A strength of 10.9 counts as 10; 523 * 1.5 is cut to 784
    // before it doubles to 1568; 9999 is halved after the cap and rounded up to 5000.
    const struct {
        float strength, rate;
        bool isCritical, isGuarding;
        float damage;
    } cases[] = {
        {10.9f, 0, false, false, 523}, {10, 0.5f, false, false, 784}, {10, 0.5f, true, false, 1568},
        {10, 0, false, true, 262},     {120, 0, true, false, 9999},   {120, 0, true, true, 5000},
    };
    for (const auto& c : cases) {
        const auto target = dummy();
        target->setDefenseEnable(c.isGuarding);
        AttackEntity* attack = AttackEntity::create();
        attack->setDamageRate(c.rate);
        attack->setIsCritical(c.isCritical);
        const DamageEntity* outcome = target->runDamage(attack, c.strength);
        EXPECT_EQ(outcome->getDamage(), c.damage);
        EXPECT_EQ(outcome->getIsCritical(), c.isCritical);
        EXPECT_EQ(outcome->getIsDefense(), c.isGuarding);
        EXPECT_EQ(target->gethp(), 1e6 - c.damage);
    }
}

TEST(Damage, AGuardCountsOnlyAMomentAfterItWasLowered) {
    TestGame game;
    const auto target = dummy();
    target->setDefenseEnable(true);
    target->setDefenseEnable(false);
    game.passTime(0.10);
    // Lowering a guard that is already down must not restart the delay, so the strikes come 0.11 s
    // and 0.12 s after the first lowering.
    target->setDefenseEnable(false);
    target->setDefenseEnable(true);
    game.passTime(0.01);
    EXPECT_FALSE(strike(*target, 1)->getIsDefense());
    game.passTime(0.01);
    EXPECT_TRUE(strike(*target, 1)->getIsDefense());
}

TEST(Damage, AWaveHurtsOnceAndTheDeadNotAtAll) {
    TestGame game;
    fixChance(0);
    // At draw 0 a strength of 1 takes 53, so exactly three hits kill.
    const auto target = dummy(3 * 53);
    AttackEntity* first = AttackEntity::create();
    // A blow without strength gives no outcome and does not use the wave up, or the next line
    // would fail.
    EXPECT_FALSE(target->runDamage(first, 0));
    EXPECT_TRUE(target->runDamage(first, 1));
    EXPECT_FALSE(target->runDamage(first, 1));

    first->setIsEnd(true);
    strike(*target, 1);
    EXPECT_FALSE(target->getIsDamage(first)) << "an ended wave is forgotten";
    EXPECT_TRUE(target->getIsLive());
    strike(*target, 1);
    EXPECT_FALSE(target->getIsLive());
    EXPECT_FALSE(strike(*target, 1));
}

TEST(Wave, ReachesWhatIsInsideItsFrontAndOnlyAnAreaWaveReachesUp) {
    TestGame game;
    AttackEntity* attack = AttackEntity::create(1, {100, 0}, 48, 7);
    attack->setDistanceNow(10);
    EXPECT_EQ(attack->getAttack({100, 7.99f}, false), 7);
    EXPECT_EQ(attack->getAttack({100, 8}, false), 0);
    EXPECT_EQ(attack->getAttack({100, 8}, true), 7);
    // 6 across and 8 up is exactly 10 away, and the front must be beyond the target to hit.
    EXPECT_EQ(attack->getAttack({106, 8}, true), 0) << "on the front itself";
}

TEST(Wave, GrowsAtItsPaceToAtLeastATile) {
    TestGame game;
    game.step();
    for (const auto& [reach, front, frames] : {std::tuple{48.0f, 48.0f, 15}, {2, 8, 5}}) {
        const RefPtr wave = PlayerAttackSprite::create(AttackEntity::create(1, {}, reach, 1));
        game.scene()->addChild(wave.get());
        // The front is at full reach one frame before the wave ends. The RefPtr keeps the sprite
        // readable after it has left the scene.
        game.step(frames - 1);
        EXPECT_FLOAT_EQ(wave->getDistance(), front);
        EXPECT_FALSE(wave->getAttackEt()->getIsEnd());
        game.step();
        EXPECT_TRUE(wave->getAttackEt()->getIsEnd());
        EXPECT_FALSE(wave->getParent());
    }
}

}  // namespace
