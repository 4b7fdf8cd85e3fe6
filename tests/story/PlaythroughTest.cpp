// Every story, from its first frame to the screen it leads to.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/Data/AppData.h"
#include "Classes/Scenes/ScenarioScene.h"
#include "Classes/Scenes/ZQVGameScene.h"
#include "Classes/Scenes/ZQVHowtoScene.h"
#include "Classes/Utils/LocalizedString.h"
#include "engine/io/Files.h"
#include "tests/story/StoryGame.h"
#include "tools/drive/SceneTree.h"

using namespace testing;

namespace {

// One story and what its end must look like. A story whose end depends on earlier clears has two
// rows, told apart by `clears`.
struct Story {
    int id;
    const char* layer;
    const char* words;       ///< Its paragraphs are the keys "STR_SCN_", this, and a number.
    const char* leadsTo;     ///< As `whereabouts` puts it.
    const char* marks = "";  ///< The saved switch that it turns on.
    int clears = 1;          ///< How often the last stages of episodes 1 and 2 have been cleared.
};

// clang-format off
constexpr Story kStories[] = {
    {101, "Ep1Opening1", "EP1OP",  "story 0"},
    {  0, "Quest0",      "000",    "how-to, then play", "isExplain"},
    {  1, "Quest1",      "001",    "ModeScene"},
    {  2, "Quest2",      "002",    "ModeScene"},
    {  3, "Quest3",      "003",    "ModeScene"},
    {  4, "Quest4",      "004",    "ModeScene"},
    {  5, "Quest5",      "005",    "ModeScene"},
    {  6, "Quest6",      "006",    "ModeScene"},
    {  7, "Quest7",      "007",    "ModeScene"},
    {  8, "Quest8",      "008",    "ModeScene"},
    {  9, "Quest9",      "009",    "story 102"},
    {102, "Quest9_2",    "009_2",  "ModeScene"},
    { 10, "Quest10",     "010",    "battle 10 101"},
    {103, "Ep1Ending1",  "EP1ED1", "story 104"},
    {104, "Ep1Ending2",  "EP1ED2", "story 201"},
    {104, "Ep1Ending2",  "EP1ED2", "ModeScene", "", 2},
    {105, "Ep1Secret",   "EP1SEC", "ModeScene"},
    {201, "Ep2Opening1", "EP2OP",  "ModeScene", "isEp2Opening"},
    { 11, "Quest11",     "011",    "ModeScene"},
    { 12, "Quest12",     "012",    "ModeScene"},
    { 13, "Quest13",     "013",    "ModeScene"},
    { 14, "Quest14",     "014",    "ModeScene"},
    { 15, "Quest15",     "015",    "story 301"},
    { 15, "Quest15",     "015",    "ModeScene", "", 2},
    {301, "Ep3Opening1", "EP3OP",  "ModeScene", "isEp3Opening"},
    { 16, "Quest16",     "016",    "ModeScene"},
    { 17, "Quest17",     "017",    "ModeScene"},
    { 18, "Quest18",     "018",    "ModeScene"},
    { 19, "Quest19",     "019",    "story 302"},
    {302, "Quest19_2",   "019_2",  "ModeScene"},
    { 20, "Quest20",     "020",    "battle 20 101"},
    {303, "Ep3Ending1",  "EP3ED1", "story 304"},
    {304, "Ep3Ending2",  "EP3ED2", "story 305"},
    {305, "Ep3Ending3",  "EP3ED3", "ModeScene"},
    {311, "Ep3Endless",  "EP3INF", "ModeScene"},
};
// clang-format on

std::string whereabouts(const StoryGame& game) {
    // Names the current screen for comparison with `Story::leadsTo`. Stories and battles add the
    // ids from the saved data, because the scene's class alone would not tell story 104 from story
    // 201.
    const AppData* data = AppData::sharedInstance();
    if (game.isIn<ScenarioScene>()) return engine::format("story %d", data->getLastScenarioId());
    if (game.isIn<ZQVGameScene>()) {
        return engine::format("battle %d %d", data->getLastQuestId(), data->getLastQuestDetailId());
    }
    // The how-to screen counts as the way into play only if it shows the start button. Without it,
    // the class name is returned like that of any other scene.
    if (game.isIn<ZQVHowtoScene>() && findButton("cmm_btn_start")) return "how-to, then play";
    return drive::classNameOf(*game.scene());
}

/// All that the language file has for a story, so that a paragraph which the script forgets is noticed too.
std::vector<std::string> paragraphsOf(const Story& story, const std::string& language) {
    const std::string stem = engine::format("STR_SCN_%s_", story.words);
    std::vector<std::string> paragraphs;
    for (const auto& [key, text] : parseLanguageFile(engine::files::readAsset("localized_" + language).value())) {
        // The length check admits exactly two characters after the stem. "STR_SCN_009_" thus takes
        // "STR_SCN_009_01" but not "STR_SCN_009_2_01", which belongs to story 102. The line break
        // is added because `tapToEnd` returns its paragraphs with one.
        if (key.starts_with(stem) && key.size() == stem.size() + 2) paragraphs.push_back(text + '\n');
    }
    return paragraphs;
}

/// Lives as long as the node it hangs on, and is counted.
struct Canary : engine::Node {
    // Shared by all tests of the process, so a story that leaves nodes behind spoils the count for
    // those after it.
    static inline int alive = 0;
    Canary() { ++alive; }
    ~Canary() override { --alive; }
};

// Runs each row of `kStories` through several ways of reading or skipping. A test calls `begin`,
// drives the story to its end in its own way, and leaves the common checks to `expectProperEnd`.
class Playthrough : public TestWithParam<Story> {
protected:
    static void begin(StoryGame& game) {
        // Set before the story starts, since the counts decide where some stories lead: story 104
        // goes on to story 201 after one clear, but to ModeScene after two.
        for (const auto& [quest, stage] : {std::pair{10, 101}, std::pair{15, 10}}) {
            AppData::sharedInstance()->getQuestDetailDataAtId(quest, stage)->setClearCnt(GetParam().clears);
        }
        game.story(GetParam().id);
        ASSERT_EQ(drive::classNameOf(*game.layer()), std::string(GetParam().layer) + "ScenarioLayer");
        // The list of nodes is complete before the first canary is added, so the loop does not
        // meet its own additions. Nodes without children get none.
        for (engine::Node* node : findAll<engine::Node>()) {
            if (!node->getChildren().empty()) node->addChild(engine::make<Canary>());
        }
        // Forgets the story's own start, so that the one "BaseScene: init" expected later is that
        // of the next screen.
        game.forgetEvents();
    }

    static void expectProperEnd(StoryGame& game) {
        game.step(2);
        EXPECT_EQ(whereabouts(game), GetParam().leadsTo);
        // A second line here would mean that both a skip and the script, or two skips, had changed
        // the scene.
        EXPECT_THAT(game.events("log"), Contains("BaseScene: init").Times(1)) << "It leaves once";
        EXPECT_EQ(Canary::alive, 0) << "Something of the story is still in memory";

        Save saved = game.savedValues();
        // All three switches are checked for each story, so one that turns on a switch not its own
        // fails as well. An absent key reads as an empty string and counts as off.
        for (const std::string mark : {"isExplain", "isEp2Opening", "isEp3Opening"}) {
            EXPECT_EQ(saved["appData_" + mark] == "1", mark == GetParam().marks) << mark;
        }
    }

    static void tapThrough(const std::string& language) {
        StoryGame game({.language = language});
        begin(game);
        // Compares the whole list, so a paragraph that is missing, doubled or out of order fails.
        EXPECT_EQ(game.tapToEnd(), paragraphsOf(GetParam(), language));
        expectProperEnd(game);
    }
};

TEST_P(Playthrough, TappedInEnglish) {
    tapThrough("en");
}

TEST_P(Playthrough, TappedInJapanese) {
    tapThrough("ja");
}

// Both skips fall within the first second, before the script begins. The second must not start
// another change of scene, which `expectProperEnd` sees from the log.
TEST_P(Playthrough, SkippedTwiceWhileItFadesIn) {
    StoryGame game;
    begin(game);
    game.runFor(0.3);
    game.skip();
    game.runFor(0.7);
    game.skip();
    EXPECT_THAT(game.events("effect"), Not(Contains("cmm_msg.mp3"))) << "The script never starts";
    game.awaitEnd(0.2);
    expectProperEnd(game);
}

TEST_P(Playthrough, SkippedAtItsLastParagraph) {
    StoryGame game;
    begin(game);
    // Reads all paragraphs but the last, then waits for the prompt, so that the script is one tap
    // from its own end when the skip comes.
    game.read(static_cast<int>(paragraphsOf(GetParam(), "en").size()) - 1);
    ASSERT_TRUE(game.runUntil(StoryGame::isPrompting));
    game.skip();
    // The script goes on under the fade.
    game.tapScreen();
    // The skip and the script now both head for the next screen, and only one of them may change
    // the scene.
    game.awaitEnd(0.9);
    expectProperEnd(game);
}

// Test names must be unique, and stories 15 and 104 have two rows with the same layer, so the row
// with more clears gets "Again" added.
INSTANTIATE_TEST_SUITE_P(, Playthrough, ValuesIn(kStories), [](const TestParamInfo<Story>& row) {
    return std::string(row.param.layer) + (row.param.clears > 1 ? "Again" : "");
});

// Follows the links that the rows above check one by one, this time in a single game. Each stop is
// an ASSERT because the next tap makes sense only on the right screen.
TEST(FirstStart, RunsFromTheTitleThroughThePrologueIntoTheFirstStage) {
    StoryGame game;
    game.runFor(1);
    game.tapButton("cmm_btn_start");
    game.step(2);
    ASSERT_EQ(whereabouts(game), "story 101");
    game.tapToEnd();
    ASSERT_EQ(whereabouts(game), "story 0");
    game.tapToEnd();
    ASSERT_EQ(whereabouts(game), "how-to, then play");
    game.runFor(1);
    game.tapButton("cmm_btn_start");
    game.step(2);
    EXPECT_EQ(whereabouts(game), "battle 1 1");
}

TEST(ScenarioScene, AnIdWithoutAStoryIsAnAssertionAndIsStillCounted) {
    StoryGame game;
    // These ids lie just outside the runs in `kStories`: 0 to 20, 101 to 105, and 301 to 305.
    for (const int id : {-1, 21, 106, 306}) {
        // Both calls are repeated for each id, so that one assertion is expected each time and the
        // event list holds this id's call alone.
        game.forgetEvents();
        game.expectAssertions();
        AppData::sharedInstance()->setLastScenarioId(id);
        EXPECT_THAT(engine::make<ScenarioScene>()->getChildren(), IsEmpty());
        // The strings have to match letter for letter, including the capital L in "PLay".
        const std::vector<engine::JavaArgument> event{"Scenario", "PLay", std::to_string(id), 0};
        EXPECT_THAT(game.javaCalls("sendAnalyticsEvent"), ElementsAre(event));
    }
}

}  // namespace
