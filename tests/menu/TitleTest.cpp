/*
 * Checks where the title screen's buttons lead, the sound switch, what is reported to the
 * platform, and that a button changes the scene once. Most tests start on the title screen with a
 * TestGame, and the last one goes round all scenes from the hub. The start button decides by the
 * save between an episode's opening and the hub. The target and the chosen stage are read back
 * from the shared AppData.
 */
#include "Classes/Data/AppData.h"
#include "Classes/Scenes/ModeScene.h"
#include "Classes/Scenes/ScenarioScene.h"
#include "Classes/Scenes/ZQVGameScene.h"
#include "Classes/Scenes/ZQVHowtoScene.h"
#include "Classes/Scenes/ZQVTopScene.h"
#include "tests/menu/Hub.h"

using namespace testing;

namespace {

// Stands in scenarioId for no scenario at all, so one comparison covers both targets.
constexpr int kHub = -1;

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct Start {
    const char* name;
    Save save;
    int scenarioId;
};

class StartButton : public TestWithParam<Start> {};

TEST_P(StartButton, LeadsToAnUnseenOpeningOrElseTheHub) {
    TestGame game({.save = GetParam().save});
    game.tapButton("cmm_btn_start");
    ASSERT_TRUE(game.isIn<ModeScene>() || game.isIn<ScenarioScene>());
    // The last scenario id is read only in the scenario scene, as it says nothing about a start
    // that went to the hub.
    EXPECT_EQ(game.isIn<ModeScene>() ? kHub : AppData::sharedInstance()->getLastScenarioId(), GetParam().scenarioId);
}

// Must stay above kStarts, which uses it while being built. Both are filled before main runs, so
// regular and clearedUpTo must not rely on globals that another source file sets up at run time.
const Save kEp2Seen{{"appData_isEp2Opening", "1"}};
const Start kStarts[] = {
    {"FirstStart", {}, 101},
    {"Regular", regular(), kHub},
    {"Episode1DoneWithoutALogin", clearedUpTo(10) + Save{{"timeData_loginCnt", "0"}}, 201},
    {"Episode2Begun", clearedUpTo(10) + kEp2Seen, kHub},
    {"Episode2Done", clearedUpTo(15) + kEp2Seen, 301},
    {"Episode3Begun", clearedUpTo(15) + kEp2Seen + Save{{"appData_isEp3Opening", "1"}}, kHub},
};
INSTANTIATE_TEST_SUITE_P(Title, StartButton, ValuesIn(kStarts), [](const auto& test) { return test.param.name; });

TEST(Title, SoundSwitchIsSavedAndPausesTheMusic) {
    TestGame game;
    EXPECT_EQ(game.recorder().musicVolume(), 0.5f);
    game.tapButton("cmm_icon_sound");
    EXPECT_FALSE(game.recorder().isMusicPlaying());
    EXPECT_TRUE(findSprite("cmm_icon_sound_off"));
    EXPECT_EQ(game.savedValues()["appData_isSound"], "0");

    game.tapButton("cmm_icon_sound");
    EXPECT_TRUE(game.recorder().isMusicPlaying());
    EXPECT_EQ(game.savedValues()["appData_isSound"], "1");
    // Recorded once over the whole test, although the music was switched off and on again.
    EXPECT_THAT(game.events("music"), ElementsAre("mode_bgm.mp3")) << "It resumes, and does not start over";
    EXPECT_THAT(game.events("effect"), ElementsAre("cmm_select.mp3"));
}

TEST(Title, SwitchingSoundOnAfterASilentLaunchStartsTheMusic) {
    // With sound off at launch there may be no paused music to resume, so the switch has to start
    // it.
    TestGame game({.save = {{"appData_isSound", "0"}}});
    EXPECT_TRUE(findSprite("cmm_icon_sound_off"));
    game.tapButton("cmm_icon_sound");
    EXPECT_TRUE(game.recorder().isMusicPlaying());
    EXPECT_EQ(game.recorder().musicVolume(), 0.5f);
}

TEST(Title, TellsThePlatformWhatIsOnScreen) {
    TestGame game({.save = regular()});
    EXPECT_THAT(game.events("java"), Contains("showMyBanner"));
    // The order matters, since each button is on the screen that the one before it led to:
    // cmm_btn_top leaves the how-to page for the title, and cmm_btn_start opens the hub, as
    // regular needs no opening.
    for (const char* button : {"cmm_icon_rank", "cmm_icon_howto", "cmm_btn_top", "cmm_btn_start", "mode_menu_equip",
                               "mode_menu_skill", "mode_menu_status", "mode_menu_status", "mode_icon_more_apps"}) {
        game.tapButton(button);
    }
    std::vector<std::string> screens;
    for (const auto& call : game.javaCalls("sendAnalyticsScene")) screens.push_back(std::get<std::string>(call[0]));
    EXPECT_THAT(screens, ElementsAre("TopView", "LeaderboardView", "HowtoView", "TopView", "ModeQuestView",
                                     "ModeEquipView", "ModeSkillView", "ModeStatusView", "ModeStatusView"));
    EXPECT_THAT(game.events("java"), IsSupersetOf({"showRankView", "hideMyBanner", "showStoreView"}));
}

TEST(Howto, AfterThePrologueItStartsTheFirstStage) {
    TestGame game;
    AppData* data = AppData::sharedInstance();
    // Has to be set before the scene is made. The scene uses the flag up, so a later visit to the
    // how-to page is an ordinary one.
    data->setIsHowtoAndPlay(true);
    game.open(engine::make<ZQVHowtoScene>());
    EXPECT_FALSE(data->getIsHowtoAndPlay());
    EXPECT_FALSE(findButton("cmm_btn_top"));

    game.tapButton("cmm_btn_start");
    EXPECT_TRUE(game.isIn<ZQVGameScene>());
    EXPECT_EQ(data->getLastQuestId(), 1);
    EXPECT_EQ(data->getLastQuestDetailId(), 1);
}

TEST(Menus, ADoubleTapChangesTheSceneOnce) {
    Hub game;
    const auto doubleTap = [&game](const char* frame) {
        SCOPED_TRACE(frame);
        // Holds its own reference, because the scene change may release the button while activate
        // is still to be called on it.
        const engine::RefPtr<engine::MenuItem> button = findButton(frame);
        // A failure here leaves only the lambda; the test itself goes on.
        ASSERT_TRUE(button);
        game.forgetEvents();
        for (int tap = 0; tap < 2; ++tap) {
            game.down(button->getScreenBox().center());
            game.up(button->getScreenBox().center());
        }
        // The engine drops touches once a change is under way; the button must not depend on that.
        button->activate();
        // Each new scene logs this line once, so a second one would mean a second change.
        EXPECT_THAT(game.events("log"), Contains("BaseScene: init").Times(1));
        EXPECT_THAT(game.events("effect"), ElementsAre("cmm_select.mp3"));
        game.step(2);
    };
    // Each button is on the screen that the one before it opened, so these calls must keep their
    // order.
    doubleTap("mode_menu_top");
    EXPECT_TRUE(game.isIn<ZQVTopScene>());
    doubleTap("cmm_icon_howto");
    doubleTap("cmm_btn_top");
    doubleTap("cmm_btn_start");
    // The first call opens quest 1 and the second picks its stage 1, without which the start
    // button stays disabled.
    game.choose(1);
    game.choose(1);
    doubleTap("mode_btn_start");
    EXPECT_TRUE(game.isIn<ZQVGameScene>());
}

}  // namespace
