/*
 * Checks the game from launch to exit: the title scene, going to the background and back, losing
 * the graphics context, and the exit dialog. Time, surface and answers are all fed in through
 * TestGame, and the effects are read from the save files, the drawn image or the recorded Java
 * calls. An answer to the dialog is queued and takes effect in the next frame.
 */
#include "Classes/Layers/ZQVBaseLayer.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Scenes/ZQVTopScene.h"
#include "Classes/Utils/Common.h"
#include "Classes/Utils/LocalizedString.h"
#include "Classes/Utils/Utils.h"
#include "engine/render/FrameCache.h"
#include "tests/frame/Blank.h"

using namespace engine;

namespace {

constexpr int kExit = ZQVBaseLayer::kExitDialogTag;

class Launching : public testing::TestWithParam<const char*> {};

// Runs once per language. One frame name from each sheet stands for the whole sheet being loaded.
TEST_P(Launching, LeavesTheTitleOnStageWithEverySheetAndSound) {
    TestGame game({.language = GetParam()});
    EXPECT_TRUE(game.isIn<ZQVTopScene>());
    EXPECT_TRUE(game.scene()->isOnStage());
    EXPECT_EQ(game.events("java").at(0), "hideBanner");
    EXPECT_EQ(Utils::getCenterPos(), (Vec2{160, 240}));
    EXPECT_EQ(ZQVMainManager::getGameManager()->getScale(), 1);
    for (const char* oneOfEachSheet :
         {"game_player_01_keep_01.png", "top_bg.png", "event_btn_skip_u.png", "mode_icon_more_apps_u.png"}) {
        EXPECT_TRUE(FrameCache::instance().find(oneOfEachSheet));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Launching, testing::Values("en", "ja", "fr"),
                         [](const auto& info) { return info.param; });

TEST(Lifecycle, TheBackgroundSavesAndItsTimeIsNotPlayTime) {
    TestGame game({.save = {{"timeData_playSec", "100"}}});
    int backgrounds = 0;
    int foregrounds = 0;
    Scene* scene = openBlankScene(game);
    scene->observe(kNotificationEnterBackground, [&](Ref*) { ++backgrounds; });
    scene->observe(kNotificationEnterForeground, [&](Ref*) { ++foregrounds; });
    // Reads the file again on each call, so it shows what the latest save wrote.
    const auto playTimeIn = [&](const char* file) { return std::stod(game.savedValues(file)["timeData_playSec"]); };

    game.runFor(10);
    game.background();
    // A second call in a row must not post again: three calls in this test, two notifications.
    game.background();
    EXPECT_FALSE(isLoopRunning());
    // 100 from the save and 10 played. The backup file gets the same value.
    EXPECT_NEAR(playTimeIn("data_1.plist"), 110, 0.1);
    EXPECT_NEAR(playTimeIn("data_1_bk.plist"), 110, 0.1);

    // An hour in the background. Were it counted, the last save would read about 3715 instead of
    // 115.
    game.passTime(3600);
    game.foreground();
    EXPECT_TRUE(isLoopRunning());
    game.runFor(5);
    game.background();
    EXPECT_NEAR(playTimeIn("data_1.plist"), 115, 0.1);
    EXPECT_EQ(backgrounds, 2);
    EXPECT_EQ(foregrounds, 1);
}

TEST(Lifecycle, ASecondSurfaceShowsTheSameGame) {
    TestGame game;
    Scene* scene = openBlankScene(game);
    scene->addChild(Sprite::create("top_bg.png"))->setPosition(Utils::getCenterPos());
    int recoveries = 0;
    scene->observe("event_come_to_foreground", [&](Ref*) { ++recoveries; });
    const Image before = game.draw();
    // Makes sure that the picture shows something, since two black images would also be equal.
    ASSERT_NE(before.at(320, 100).rgb, kBlack);

    game.loseContext();
    // Compared inside EXPECT_TRUE, so that a failure doesn't print all the pixels.
    EXPECT_TRUE(game.draw().pixels == before.pixels);
    EXPECT_EQ(game.scene(), scene);
    EXPECT_EQ(recoveries, 1);
    EXPECT_THAT(game.events(), IsEmpty());
}

TEST(BaseLayer, TheBackKeyAsksAndOnlyYesToThatQuestionQuits) {
    TestGame game;
    openBlankScene(game)->addChild(make<ZQVBaseLayer>());
    game.back();
    EXPECT_THAT(game.javaCalls("showDialog"),
                ElementsAre(JavaArguments{LocalizedString("STR_EXIT_TITLE"), LocalizedString("STR_EXIT_MSG"),
                                          LocalizedString("STR_EXIT_YES"), LocalizedString("STR_EXIT_NO"), 10001}));

    // Three wrong answers, each delivered by its own frame: no to the right question, and yes to
    // two others.
    for (const auto& [tag, isPositive] : {std::pair{kExit, false}, {0, true}, {kExit + 1, true}}) {
        game.answer(tag, isPositive);
        game.step();
    }
    game.answer(kExit, true);
    // Holds for the three answers above and also for the right one, which is queued but not yet
    // delivered.
    EXPECT_THAT(game.javaCalls("runExit"), IsEmpty());
    game.step();
    EXPECT_EQ(game.javaCalls("runExit").size(), 1u);
}

TEST(BaseLayer, EveryLayerOnStageAtTheDeliveryHearsTheAnswer) {
    TestGame game;
    Scene* scene = openBlankScene(game);
    // Keeps the layer alive after its removal, so that its silence comes from having left the
    // stage.
    const RefPtr<Node> leaver = scene->addChild(make<ZQVBaseLayer>());
    game.answer(kExit, true);
    leaver->removeFromParent();
    scene->addChild(make<ZQVBaseLayer>());
    scene->addChild(make<ZQVBaseLayer>());
    game.step();
    // The two layers that joined after the answer each quit; the one that was there when it was
    // given does not.
    EXPECT_EQ(game.javaCalls("runExit").size(), 2u);
}

}  // namespace
