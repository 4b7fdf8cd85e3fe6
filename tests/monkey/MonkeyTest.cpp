// Random play. The same seed plays the same game, so whatever fails here fails again:
//
//     BRONTELS_MONKEY_EVENTS=170000 BRONTELS_MONKEY_SEED=7 ctest --preset debug -R monkey
//
// gives each of the six runs that many events, a million in all.

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

#include "Classes/Data/AppData.h"
#include "Classes/Scenes/ScenarioScene.h"
#include "tests/monkey/Monkey.h"
#include "tests/monkey/Saves.h"
#include "tests/monkey/WayOut.h"
#include "tools/drive/ParseNumber.h"

using namespace testing;

namespace {

constexpr int kShortRun = 3'000;
/// A short run goes on until it has been everywhere, but gives up here.
constexpr int kEventsToGetEverywhere = 60'000;

/// What the hub holds depends a little on the save.
constexpr std::size_t kLiveObjectsLeeway = 10;

int setting(const char* variable, int otherwise) {
    const char* text = std::getenv(variable);
    return text ? drive::parseNumber<int>(text, 0) : otherwise;
}

std::uint32_t seed() {
    return setting("BRONTELS_MONKEY_SEED", 1);
}

/// What a player would notice, though nothing crashed.
AssertionResult isInOrderAtTheTitle(const TestGame& game) {
    const AppData& app = *AppData::sharedInstance();
    if (game.recorder().isMusicPlaying() != app.getIsSound()) {
        return AssertionFailure() << "The music defies the sound switch, which is " << app.getIsSound();
    }
    const auto views = game.javaCalls("sendAnalyticsScene");
    const auto count = [&](std::string view) {
        return std::ranges::count(views, std::vector<engine::JavaArgument>{view});
    };
    if (count("ResultView") > count("GameView")) return AssertionFailure() << "A battle ended twice";
    return AssertionSuccess();
}

/// Lets the monkey loose, and then checks that it left the game sound and a way out of it.
AssertionResult survivesRomp(TestGame& game, Monkey& monkey, int events, Temper temper) {
    game.forgetEvents();
    monkey.romp(events);
    for (const std::string& text : shownTexts()) {
        if (text.find("STR_") != std::string::npos) return AssertionFailure() << "A key is on show: " << text;
    }
    if (AssertionResult result = findsWayOut(game, temper); !result) return result;
    for (const char* kind : {"missing", "assertion"}) {
        if (const auto texts = game.events(kind); !texts.empty()) return AssertionFailure() << kind << ": " << texts[0];
    }
    return isInOrderAtTheTitle(game);
}

std::vector<Screen> screensNotReached(const Monkey& monkey, SaveKind kind) {
    std::vector<Screen> screens;
    for (int i = 0; i < kScreenCount; ++i) {
        const auto screen = static_cast<Screen>(i);
        // These take two quests' worth of skill, or a save that has them.
        const bool mustBeEarned = screen == Screen::ScoreAttack || screen == Screen::PresentDialog;
        if (!monkey.eventsByScreen().contains(screen) && !(mustBeEarned && kind != SaveKind::Finished)) {
            screens.push_back(screen);
        }
    }
    return screens;
}

/// The last hub lives on behind the title, so the count is taken after a visit that touches nothing in it.
std::size_t liveObjectsAtRest(TestGame& game) {
    game.hub();
    EXPECT_TRUE(findsWayOut(game, Temper::Hasty));
    return engine::Ref::liveCount();
}

struct Run {
    const char* name;
    SaveKind save;
    const char* language;
};

constexpr Run kRuns[] = {
    {"NewSaveInEnglish", SaveKind::New, "en"},           {"NewSaveInJapanese", SaveKind::New, "ja"},
    {"FinishedSaveInEnglish", SaveKind::Finished, "en"}, {"FinishedSaveInJapanese", SaveKind::Finished, "ja"},
    {"HostileSaveInEnglish", SaveKind::Hostile, "en"},   {"HostileSaveInJapanese", SaveKind::Hostile, "ja"},
};

class RandomPlay : public TestWithParam<int> {};

TEST_P(RandomPlay, GetsEverywhereAndAlwaysOutAgain) {
    const auto [name, save, language] = kRuns[GetParam()];
    const auto runSeed = static_cast<std::uint32_t>(seed() * std::size(kRuns) + GetParam());
    const int length = setting("BRONTELS_MONKEY_EVENTS", kShortRun);
    TestGame game({.language = language, .seed = runSeed});
    Dice dice(~runSeed);
    Monkey monkey(game, dice);

    const auto hasMoreToSee = [&monkey, save = save] {
        return !screensNotReached(monkey, save).empty() && monkey.events() < kEventsToGetEverywhere;
    };
    int romps = 0;
    std::size_t liveAtFirst = 0;
    for (; monkey.events() < length || hasMoreToSee(); ++romps) {
        if (romps == 0 || dice.oneIn(2)) reloadWith(game, save, dice);
        const int events = 1 + dice.below(dice.pick(std::array{20, 200, 1000}));
        ASSERT_TRUE(survivesRomp(game, monkey, events, dice.oneIn(4) ? Temper::Patient : Temper::Hasty))
            << "After " << monkey.events() << " events, the last of them:\n"
            << monkey.trail();
        if (romps == 0) liveAtFirst = liveObjectsAtRest(game);
    }
    EXPECT_LE(liveObjectsAtRest(game), liveAtFirst + kLiveObjectsLeeway);
    EXPECT_THAT(screensNotReached(monkey, save), IsEmpty());

    std::cout << monkey.events() << " events, " << game.frame() << " frames, " << romps << " ways out\n";
    for (const auto& [screen, events] : monkey.eventsByScreen()) std::cout << "  " << screen << ": " << events << '\n';
}

INSTANTIATE_TEST_SUITE_P(Monkey, RandomPlay, Range<int>(0, std::size(kRuns)),
                         [](const auto& info) { return kRuns[info.param].name; });

// Few of the stories lie within a monkey's reach, so it is carried to each.
TEST(Monkey, CannotWedgeAnyStory) {
    TestGame game({.seed = seed()});
    Dice dice(~seed());
    Monkey monkey(game, dice);
    reloadWith(game, SaveKind::Finished, dice);
    for (int id = 0; id <= ScenarioId::kPassage; ++id) {
        if (!ScenarioScene::hasStory(id)) continue;
        game.story(id);
        stutterFor(game, dice.between(0, 10));
        ASSERT_TRUE(survivesRomp(game, monkey, dice.below(12), Temper::Patient)) << "In story " << id << ", after:\n"
                                                                                 << monkey.trail();
    }
}

}  // namespace
