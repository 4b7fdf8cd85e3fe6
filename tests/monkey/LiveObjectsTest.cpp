/*
 * Plays a fixed list of battles over and over, steers them to chosen endings, and compares how
 * many engine objects are alive after the rounds, so that an ending which leaves something behind
 * shows up as a changed count. play starts a battle and brings about its ending, and findsWayOut
 * then leads back to the title. The counts are therefore taken on the same screen and can be
 * compared.
 */
#include <gmock/gmock.h>

#include "Classes/Layers/battle/GameMainLayer.h"
#include "Classes/Scenes/ZQVGameScene.h"
#include "tests/monkey/Saves.h"
#include "tests/monkey/WayOut.h"

using namespace engine;

namespace {

// The two retirements differ in when the way out takes over: after a fight, or while the battle is
// still counting in.
enum class Ending { Cleared, Died, TimeUp, Retired, RetiredInCountIn };

struct Bout {
    int questId;
    int detailId;
    Ending ending;
};

// clang-format off
constexpr Bout kRound[] = {
    { 1,                     1,                    Ending::Cleared},
    { 2,                     5,                    Ending::Died},
    { 4,                     3,                    Ending::RetiredInCountIn},
    { 6,                     5,                    Ending::Retired},
    { 9,                     2,                    Ending::TimeUp},
    {10,                     5,                    Ending::Cleared},  // On to a story and a hidden boss.
    {10,                     StageId::kHiddenBoss, Ending::Cleared},  // On to the endings.
    {10,                     StageId::kHiddenBoss, Ending::Died},
    {10,                     StageId::kBasement,   Ending::Died},
    {10,                     StageId::kBasement,   Ending::Retired},
    {12,                     7,                    Ending::Cleared},
    {15,                     10,                   Ending::Died},
    {17,                     4,                    Ending::Retired},
    {19,                     10,                   Ending::RetiredInCountIn},
    {20,                     StageId::kHiddenBoss, Ending::Cleared},
    {20,                     StageId::kHiddenBoss, Ending::Retired},
    {QuestId::kPassage,      1,                    Ending::Died},
    {QuestId::kPassage,      1,                    Ending::Retired},
    {QuestId::kScoreAttack,  2,                    Ending::Cleared},
    {QuestId::kScoreAttack,  2,                    Ending::Retired},
};
// clang-format on
constexpr int kRounds = 10;

constexpr Vec2 kFinger{160, 60};

/// Swings for a while, so that the battle ends with waves, pieces and numbers in the air.
void fight(TestGame& game, PlayerSprite& hero) {
    // Four swings of 0.9 s down and 0.2 s up make about 4.4 s. Health is refilled before each one,
    // so that the hero does not die ahead of the ending that the bout asks for.
    for (int swing = 0; swing < 4; ++swing) {
        hero.sethp(hero.getHpMax());
        game.down(kFinger);
        stutterFor(game, 0.9);
        game.up(kFinger);
        stutterFor(game, 0.2);
    }
}

/// The way out retires from any battle that this leaves running.
void play(TestGame& game, const Bout& bout) {
    game.battle(bout.questId, bout.detailId);
    if (bout.ending == Ending::RetiredInCountIn) return;
    GameMainLayer& field = *ZQVGameScene::sharedInstance()->getMainLayer();
    PlayerSprite& hero = *field.getPlayerSprite();
    StageSprite& stage = *field.getStageSprite();
    // This must come before fight, which refills the hero up to whatever the maximum is by then.
    hero.setHpMax(1e9);
    fight(game, hero);

    // Stays None for a retirement, where the check below proves that the battle is still running
    // when the way out takes over.
    GameEndType expected = GameEndType::None;
    if (bout.ending == Ending::Died) {
        expected = GameEndType::Died;
        // After the fight the hero may have as much as 1e9 health, a thousand times the blow of
        // 1e6, and would survive it.
        hero.sethp(1);
        hero.runDamage(AttackEntity::create(), 1e6);
    } else if (bout.ending == Ending::TimeUp) {
        expected = GameEndType::TimeUp;
        stutterFor(game, field.getTimeLeft());
    } else if (bout.ending == Ending::Cleared) {
        expected = GameEndType::Cleared;
        // A score attack is cleared by lasting until the clock runs out, so the same wait that
        // means TimeUp elsewhere is expected to give Cleared here.
        if (bout.questId == QuestId::kScoreAttack) {
            stutterFor(game, field.getTimeLeft());
        } else {
            for (ObjectSprite* object : RefVector<ObjectSprite>(stage.getEnemyArr())) object->removeSprite();
            game.step();
            hero.setPositionX(stage.getEndLength() - 1);
        }
    }
    // stutterFor rounds to whole frames, so a wait for the time left can stop just short of it.
    // These extra frames make up for that.
    stutterFor(game, 0.3);
    EXPECT_EQ(field.getEndType(), expected);
}

TEST(LiveObjects, StayFlatOverTwoHundredBattles) {
    TestGame game;
    Dice dice(1);
    reloadWith(game, SaveKind::Finished, dice);

    // A first round that is not counted fills the caches of pictures and collects the presents.
    std::vector<std::size_t> counts;
    for (int round = 0; round <= kRounds; ++round) {
        for (const Bout& bout : kRound) {
            SCOPED_TRACE(testing::Message() << "Quest " << bout.questId << ", stage " << bout.detailId);
            play(game, bout);
            // Also returns the game to the title, from which the next bout sets out.
            ASSERT_TRUE(findsWayOut(game, Temper::Hasty));
        }
        counts.push_back(Ref::liveCount());
    }
    EXPECT_THAT(counts, testing::Each(counts.front()));
    std::cout << counts.front() << " live objects\n";
}

}  // namespace
