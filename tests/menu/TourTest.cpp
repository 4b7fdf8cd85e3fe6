// Tests that walk through every page and row of the hub.

#include "Classes/Scenes/ModeScene.h"
#include "tests/menu/Hub.h"

using namespace engine;
using namespace testing;

namespace {

using Look = std::function<void()>;

// Goes by id and not by row pointer, since a choice may replace the rows. onChosen must return
// with this same list on screen, because the next id is looked up there.
void tourList(Hub& game, const Look& onChosen) {
    do {
        for (const int id : game.rowIds()) {
            game.choose(id);
            onChosen();
        }
    } while (game.turnPage());
}

/// Chooses everything there is to choose, and looks at the screen each time.
void tour(Hub& game, const Look& look) {
    // The daily login and ten milestones can give 11 dialogs, so 12 is enough, and the limit ends
    // the loop if a dialog never goes away.
    for (int presents = 0; presents < 12 && !game.dialogText().empty(); ++presents) game.press("mode_btn_ok");
    ASSERT_EQ(game.dialogText(), "");
    for (const char* mode : {"status", "skill", "equip"}) {
        game.visit(mode);
        look();
        tourList(game, look);
    }
    game.visit("quest");
    // Choosing a quest opens its stages, which the inner call walks through. The way back and the
    // wait are needed before the outer call can choose the next quest.
    tourList(game, [&] {
        tourList(game, look);
        game.tap(game.listButton("mode_btn_back"));
        game.runFor(0.3);
        look();
    });
}

bool overlap(const Rect& a, const Rect& b) {
    // Boxes include the blank around the letters, so they may share a sliver.
    constexpr float kSliver = 1;
    // The shared width and height are negative for boxes that lie apart. Both must exceed 1: a
    // strip 1 wide and 20 high is allowed, one 2 wide and 20 high is not.
    return std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()) > kSliver &&
           std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY()) > kSliver;
}

// Compares each visible label with the listed sprites and with the labels before it. It joins the
// list only after its own check, so it never meets itself and each pair of labels is tested once.
void expectLegible() {
    constexpr Rect kScreen{{}, {320, 480}};
    std::vector<Node*> things;
    for (const char* frame : {"mode_btn_prev", "mode_btn_next", "mode_btn_back", "mode_btn_start", "mode_btn_buy",
                              "mode_btn_equip", "mode_new", "mode_list_"}) {
        for (Sprite* sprite : findSprites(frame)) things.push_back(sprite);
    }
    for (Label* label : findAll<Label>()) {
        const Rect box = label->getScreenBox();
        if (!label->isShown() || !overlap(box, kScreen)) continue;
        // A key still on screen means that its text was not found for this language.
        EXPECT_THAT(label->getString(), Not(HasSubstr("STR_")));
        // Keeps a margin of 8 on both sides of the 320 wide screen.
        EXPECT_TRUE(box.minX() >= 8 && box.maxX() <= 312) << label->getString();
        for (const Node* other : things) {
            EXPECT_FALSE(overlap(box, other->getScreenBox())) << label->getString();
        }
        things.push_back(label);
    }
}

class InEachLanguage : public TestWithParam<const char*> {};

TEST_P(InEachLanguage, NoTextOfAFinishedGameRunsIntoAnything) {
    // Marks every numbered hammer and a stage in each of the 20 quests as new, so that the texts
    // have to share their rows with the marks.
    Save allNew;
    for (int weapon = 1; weapon <= 24; ++weapon) allNew[format("weaponData_%d_isNew", weapon)] = "1";
    for (int quest = 1; quest <= 20; ++quest) allNew[format("questData%d_5_isNew", quest)] = "1";
    allNew["questData103_1_isNew"] = "1";
    Hub game(finished() + allNew, GetParam());
    tour(game, expectLegible);
}

TEST_P(InEachLanguage, NoTextOfAGameUnderWayRunsIntoAnything) {
    // No presents are in hand here, so tour first closes their dialogs.
    Hub game(clearedUpTo(10), GetParam());
    tour(game, expectLegible);
}

INSTANTIATE_TEST_SUITE_P(Hub, InEachLanguage, Values("en", "ja"), [](const auto& test) { return test.param; });

struct Hostile {
    const char* name;
    const char* value;
};

class WithEveryNumberOfTheSave : public TestWithParam<Hostile> {};

TEST_P(WithEveryNumberOfTheSave, EveryScreenOpens) {
    // The empty values only make sure that these keys exist; the loop below overwrites them.
    Save save = finished() + Save{{"timeData_playSec", ""},
                                  {"playerData_wearId", ""},
                                  {"weaponData_101_useCnt", ""},
                                  {"questData1_1_playCnt", ""},
                                  {"questData1_2_playCnt", ""}};
    for (auto& [key, value] : save) {
        // Flags, whose keys contain _is, stay as they are, so that the same rows remain open to
        // tour.
        if (key.find("_is") == key.npos) value = GetParam().value;
    }
    // Short of stars as he may then be, he must have a locked weapon to be told about.
    save["weaponData_2_isOpen"] = save["weaponData_2_isBought"] = "0";
    Hub game(save);
    // Nothing is looked at, since walking through every row without a crash is the check.
    tour(game, [] {});
    game.press("mode_icon_plus");
    EXPECT_TRUE(game.isIn<ModeScene>());
}

// The first two lie outside the range of 64-bit integers, the third is near the largest double,
// and the last can be parsed as a value that compares unequal even to itself.
const Hostile kHostile[] = {{"Highest", "99999999999999999999999"},
                            {"Lowest", "-99999999999999999999999"},
                            {"Vast", "1e308"},
                            {"NoNumber", "nan"}};
INSTANTIATE_TEST_SUITE_P(Hub, WithEveryNumberOfTheSave, ValuesIn(kHostile),
                         [](const auto& test) { return test.param.name; });

TEST(Hub, ComingAndGoingLeavesNothingBehind) {
    // Both openings count as seen, so the start button leads back to the hub and not into a
    // scenario.
    Hub game(finished() + Save{{"appData_isEp2Opening", "1"}, {"appData_isEp3Opening", "1"}});
    const auto roundTrip = [&game] {
        for (const auto& [mode, id] : {std::pair{"skill", 1}, {"equip", 24}, {"quest", 20}}) {
            game.visit(mode);
            game.choose(id);
        }
        game.visit("status");
        game.press("mode_menu_top");
        game.press("cmm_btn_start");
        return Ref::liveCount();
    };
    // The first trip is not compared, because it may create objects that are kept for good. From
    // then on, each trip must end with the same number alive.
    const std::size_t settled = roundTrip();
    for (int trip = 0; trip < 3; ++trip) EXPECT_EQ(roundTrip(), settled);
}

}  // namespace
