// What happens on the way: the camera, the cues and the set pieces.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/Data/AppData.h"
#include "Classes/Layers/battle/GameBgLayer.h"
#include "Classes/Parts/battle/StageSprite.h"
#include "Classes/Parts/story/DadSprite.h"
#include "engine/core/Format.h"
#include "engine/render/FrameCache.h"
#include "tests/story/StoryGame.h"

using namespace testing;

namespace {

// The right edge of the hero's box in screen units. It shifts when the camera scrolls as well as
// when he walks, so it shows the two together.
float heroOnScreen() {
    return StoryGame::layer()->getPlayerSprite()->getScreenBox().maxX();
}

// The same walk is checked in two worlds. In story 1 his right edge comes in from -64 to 96, and
// the background has scrolled to -640 by the next prompt. In story 9 the background stops at -160,
// and he walks on past the right edge of a screen 320 wide, to 416.
TEST(Camera, HoldsTheHeroUntilTheWorldEnds) {
    StoryGame game;
    game.story(1);
    EXPECT_EQ(game.layer()->getBgPosition().x, 0);
    EXPECT_EQ(heroOnScreen(), -64);
    game.read(4);
    game.runFor(2.5);
    EXPECT_NEAR(heroOnScreen(), 96, 1);
    // The fifth prompt comes up after the walk, so the scroll has come to rest and can be compared
    // exactly.
    ASSERT_TRUE(game.runUntil(StoryGame::isPrompting));
    EXPECT_EQ(game.layer()->getBgPosition().x, -640);

    game.story(9);
    game.read(4);
    game.runFor(5.2);
    EXPECT_EQ(game.layer()->getBgPosition().x, -160);
    EXPECT_EQ(heroOnScreen(), 416);
}

TEST(Camera, NeverShowsTheEdgeOfASkyOrARange) {
    // The corners of what shows between the bands.
    constexpr engine::Vec2 kLowLeft{0, 192}, kLowRight{319.9f, 192}, kHighRight{319.9f, 320};
    // The right-hand corners lie at 319.9 and not at 320, so a picture that ends exactly at the
    // screen's edge still covers them.
    StoryGame game;
    for (const int id : {102, 103, 104, 302, 304, 305}) {
        game.story(id);
        const engine::Scene* scene = game.scene();
        // These stories have no battle background, so the test measures the sprites themselves.
        EXPECT_EQ(findNode<GameBgLayer>(), nullptr) << id;
        const std::string episode = id < 300 ? "event_ep1_" : "event_ep3_";
        // At most 200 rounds of 0.2 seconds, which is 40 seconds of story. The loop also ends once
        // the scene is replaced, because the pictures looked up below belong to this one.
        for (int tick = 0; tick < 200 && game.scene() == scene; ++tick) {
            const engine::Rect sky = findSprite(episode + "sky")->getScreenBox();
            ASSERT_TRUE(sky.contains(kLowLeft) && sky.contains(kHighRight)) << id;
            for (const engine::Sprite* range : findSprites(episode + "mountain")) {
                const engine::Rect box = range->getScreenBox();
                // A range has to span the width and reach down to 192. Its top is left unchecked,
                // since sky may show above it.
                ASSERT_TRUE(box.minX() <= kLowLeft.x && box.maxX() >= kLowRight.x && box.minY() <= kLowLeft.y) << id;
            }
            // Tapping keeps the story moving, so the boxes are measured along the way and not just
            // in the opening view.
            game.tapScreen();
            game.runFor(0.2);
        }
    }
}

// One row of expectations: what the world of a story has to contain. A null boss or a signpost of
// 0 means that the thing must be absent.
struct Scenery {
    int id;
    std::vector<int> maps;  ///< The quests whose maps the world is laid with.
    const char* boss;       ///< The picture that stands at tile 5, if any.
    int signpost;           ///< The quest whose landmark stands at the end, if any.
    int background;
};

// Story 19, for example, lays the maps of quests 19 and 20, shows the boss of 19 and ends on a
// sign for 20. Story 20 has a single map and no sign.
TEST(Scenery, EachRoadShowsItsQuestAndSignsTheNextUpToTheLast) {
    // clang-format off
    const Scenery kRoads[] = {
        {  0, {0, 1},   nullptr,                     1,  0},
        {  1, {1, 2},   "event_enemy_01.png",        2,  1},
        { 19, {19, 20}, "event_enemy_19.png",       20, 19},
        { 20, {20},     "event_enemy_20.png",        0, 20},
        {105, {101},    "event_enemy_101.png",       0, 101},
        {201, {1, 11},  nullptr,                    11,  0},
        {303, {102},    "event_enemy_20_after.png",  0, 102},
    };
    // clang-format on
    StoryGame game;
    for (const Scenery& road : kRoads) {
        // Names the story in each failure below, since all rows share these checks.
        SCOPED_TRACE(road.id);
        game.story(road.id);
        engine::Sprite* world = game.layer()->getMoveSprite();

        // The ids are compared as a list, so the order in which the maps are found counts as well
        // as which they are.
        std::vector<int> maps;
        for (const StageSprite* map : findAll<StageSprite>(world)) maps.push_back(map->getQuestId());
        EXPECT_EQ(maps, road.maps);
        EXPECT_EQ(findNode<GameBgLayer>()->getQuestId(), road.background);

        const auto* boss = world->getChildByTag<engine::Sprite>(ScenarioLayer::kTagBoss);
        // An absent boss becomes an empty name on both sides, so one comparison covers the roads
        // with a boss and those without.
        EXPECT_EQ(boss ? boss->getFrame()->name : "", road.boss ? road.boss : "");

        const engine::Sprite* plate = findSprite("event_quest_bg", world);
        const engine::Sprite* landmark = nullptr;
        // The landmark is known by its exact frame name: signpost 2 looks for mode_quest_02.png.
        // Sprites without a frame are skipped, because their name could not be read.
        for (engine::Sprite* sprite : findAll<engine::Sprite>(world)) {
            if (sprite->getFrame() &&
                sprite->getFrame()->name == engine::format("mode_quest_%02d.png", road.signpost)) {
                landmark = sprite;
            }
        }
        // Plate and landmark come as a pair: both are there when a quest follows, and neither when
        // the signpost is 0.
        ASSERT_EQ(plate != nullptr, road.signpost > 0);
        ASSERT_EQ(landmark != nullptr, road.signpost > 0);
        if (plate) {
            // The next quest's colour, not this one's.
            EXPECT_EQ(plate->getColor(), AppData::sharedInstance()->getQuestDataAtId(road.signpost)->getColor());
        }
    }
}

// The music has to start between the tap on the first paragraph and the prompt of the second.
TEST(Music, ThePrologueIsSilentUntilTheHeroMakesUpHisMind) {
    StoryGame game;
    game.story(0);
    game.read(1);
    EXPECT_EQ(game.recorder().music(), "");
    ASSERT_TRUE(game.runUntil(StoryGame::isPrompting));
    EXPECT_EQ(game.recorder().music(), "game_bgm_std.mp3");
}

TEST(Music, PlaysOnFromTheApproachIntoTheVista) {
    StoryGame game;
    // Drops what was recorded before the story, so that the list at the end holds just the music
    // started from here on.
    game.forgetEvents();
    game.story(9);
    game.tapToEnd();
    // tapToEnd returns as soon as the scene changes. The extra second gives the next scene time to
    // start music of its own, which would show up as a second entry.
    game.runFor(1);
    EXPECT_THAT(game.events("music"), ElementsAre("scenario_bgm.mp3"));
}

// The steps are timed by the reader: the first tap stops the music while the father is still
// absent, and the second begins the change, which is over 5.1 seconds later.
TEST(Quest10, TheLordTurnsIntoTheFatherInSilence) {
    StoryGame game;
    game.story(10);
    EXPECT_EQ(game.recorder().music(), "scenario_bgm.mp3");
    game.read(1);
    EXPECT_EQ(game.recorder().music(), "");
    EXPECT_FALSE(findSprite("event_dad_die"));

    game.read(1);
    game.runFor(5.1);
    EXPECT_FALSE(findSprite("event_enemy_10"));
    ASSERT_TRUE(findSprite("event_dad_die"));
    // Full opacity shows that the picture is no longer fading in.
    EXPECT_EQ(findSprite("event_dad_die")->getOpacity(), 255);
    EXPECT_THAT(findSprites("game_sword"), SizeIs(1)) << "It lies beside him, and is not in his hand as well";
}

// Brackets the moment the music starts: the new shape stands in silence 5.1 seconds after the tap,
// and the boss music plays by 5.6.
TEST(Quest20, TheTrueShapeComesWithItsOwnMusic) {
    StoryGame game;
    game.story(20);
    game.read(1);
    game.runFor(5.1);
    EXPECT_FALSE(findSprite("event_enemy_20"));
    EXPECT_TRUE(findSprite("game_enemy_20_13"));
    EXPECT_EQ(game.recorder().music(), "");
    game.runFor(0.5);
    EXPECT_EQ(game.recorder().music(), "game_bgm_boss_2.mp3");
}

// Starts a second pose in the same frame as the first. If the walk went on running, it would
// overwrite the picture and the height of the sword that the second pose sets.
TEST(Figures, OnePoseEndsAnother) {
    StoryGame game;
    game.open(engine::Scene::create());
    DadSprite* dad = game.scene()->addChild(engine::make<DadSprite>());
    // Looked up once and used to the end, so the sword has to outlive each change of pose. Dying
    // hides it and does not remove it.
    const engine::Node* sword = findSprite("game_sword");

    dad->runWalk();
    dad->runKeep();
    // The two looks at 0.45 and 0.55 seconds lie on either side of the change from the first
    // picture to the second, when the sword drops from 1 to 0.
    game.runFor(0.45);
    EXPECT_TRUE(findSprite("event_dad_keep_01"));
    EXPECT_EQ(sword->getPositionY(), 1);
    game.runFor(0.1);
    EXPECT_TRUE(findSprite("event_dad_keep_02"));
    EXPECT_EQ(sword->getPositionY(), 0);

    dad->runDie();
    game.runFor(1);
    EXPECT_TRUE(findSprite("event_dad_die"));
    EXPECT_FALSE(sword->isVisible());
}

// Runs the same checks on two endings. The parameter picks the prefix, so castle_01 becomes
// event_ep1_castle_01 or event_ep3_castle_01.
class CastleScene : public TestWithParam<int> {
protected:
    static engine::Sprite* picture(const std::string& name) {
        return findSprite((GetParam() == ScenarioId::kEp1Ending1 ? "event_ep1_" : "event_ep3_") + name);
    }
};

TEST_P(CastleScene, TenStrokesBringItDownWhereItStood) {
    StoryGame game;
    // Two waves a stroke shake it twice as often.
    AppData::sharedInstance()->getPlayerData()->setWeaponId(22);
    game.story(GetParam());
    // Taken before the first stroke, to compare with where the castle and the hero end up after
    // the shaking.
    const engine::Vec2 site = picture("castle_01")->getPosition();
    const float heroX = game.layer()->getPlayerSprite()->getPositionX();

    game.read(1);
    game.runFor(0.95);
    // The picture after each stroke. Its number is half the stroke's, rounded down, but at least
    // 1: stroke 3 still shows 1, stroke 4 shows 2 and stroke 10 shows 5. The looks are half a
    // second apart, the first 1.45 seconds after the tap.
    for (const int decay : {1, 1, 1, 2, 2, 3, 3, 4, 4, 5}) {
        game.runFor(0.5);
        EXPECT_TRUE(picture(engine::format("castle_%02d", decay))) << decay;
    }
    // Leaves the last shake time to end before the position is measured.
    game.runFor(0.5);
    EXPECT_NEAR(picture("castle_05")->getPositionX(), site.x, 0.01);
    EXPECT_EQ(picture("castle_aura")->getOpacity(), 0);
    EXPECT_EQ(game.layer()->getPlayerSprite()->getPositionX(), heroX);
}

TEST_P(CastleScene, IsSilentAndHearsTheExitDialog) {
    StoryGame game;
    // Another story goes first, so the silence has to hold on the way from one scene to the next
    // and not just after a fresh start.
    game.story(1);
    game.story(GetParam());
    EXPECT_EQ(game.recorder().music(), "");
    game.back();
    game.answer(ZQVBaseLayer::kExitDialogTag, true);
    game.step();
    EXPECT_THAT(game.javaCalls("runExit"), SizeIs(1));
}

// With the empty prefix the tests are named CastleScene.<test>/0 for the first ending and /1 for
// the second.
INSTANTIATE_TEST_SUITE_P(, CastleScene, Values(ScenarioId::kEp1Ending1, ScenarioId::kEp3Ending2));

TEST(LastCastleScene, TheLandTurnsGreenUnderTheFlash) {
    StoryGame game;
    game.story(ScenarioId::kEp3Ending2);
    game.read(1);
    // Stops in the frame in which the new sky is first found, so the next lines see the flash at
    // that very moment. It has to be almost opaque, 250 of 255, to cover the swap.
    ASSERT_TRUE(game.runUntil([] { return findSprite("event_ep3_sky_02"); }));
    EXPECT_GE(findSprite("event_ep3_flash")->getOpacity(), 250);
    EXPECT_TRUE(findSprite("event_ep3_mountain_01_after") && findSprite("event_ep3_mountain_02_after"));
}

// The fourth credit is still up 25.9 seconds after the tap. A second later the roll has gone, the
// ghost is there and the music has stopped.
TEST(Credits, TheGhostCutsTheFirstRollShort) {
    StoryGame game;
    game.story(ScenarioId::kEp1Ending2);
    game.read(1);
    game.runFor(25.9);
    EXPECT_TRUE(findSprite("event_credit_04"));
    EXPECT_EQ(game.recorder().music(), "mode_bgm.mp3");
    game.runFor(1);
    EXPECT_FALSE(findSprite("event_credit"));
    EXPECT_TRUE(findSprite("event_ghost_00"));
    EXPECT_EQ(game.recorder().music(), "");
    EXPECT_THAT(game.events("effect"), Contains("scenario_end.mp3").Times(1));
}

TEST(Credits, TheLastRollEndsOnThePlayersOwnHammerAndWaits) {
    StoryGame game;
    AppData::sharedInstance()->getPlayerData()->setWeaponId(17);
    game.story(ScenarioId::kEp3Ending3);
    game.read(1);
    game.runFor(3);
    // Credit and picture change together every six seconds, first seen at 9 seconds and last at
    // 27. The check on the next number makes sure that no picture comes early.
    for (int number = 1; number <= 4; ++number) {
        game.runFor(6);
        EXPECT_TRUE(findSprite(engine::format("event_credit_%02d", number)));
        EXPECT_TRUE(findSprite(engine::format("event_ep3_cleared_%02d", number)));
        EXPECT_FALSE(findSprite(engine::format("event_ep3_cleared_%02d", number + 1)));
    }
    EXPECT_TRUE(findSprite("event_ep3_cleared_03_headman_03"));

    // A minute without a tap: the story must still be there, because the last picture waits for
    // the reader.
    game.runFor(60);
    ASSERT_TRUE(game.layer());
    EXPECT_FALSE(findSprite("event_credit"));
    // Searched for below the vignettes alone, so a hammer elsewhere in the scene does not count.
    EXPECT_TRUE(findSprite("game_hammer_17", game.layer()->getChildByTag(ScenarioLayer::kTagVignettes)));
    game.tapScreen();
    game.awaitEnd(0.9);
}

}  // namespace
