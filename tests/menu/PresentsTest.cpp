/*
 * Checks what the hub puts before the player unasked (the login reward, the review request, the
 * presents for milestones) and the sale of diamonds for gold. Each test starts a Hub from a Save
 * joined with +, acts through taps and hub visits, then compares the dialog text with the values
 * in the save file. AppData is one shared instance, so a result added to it directly counts at the
 * next hub visit.
 */
#include "Classes/Data/AppData.h"
#include "tests/menu/Hub.h"

using namespace testing;

namespace {

constexpr double kDay = 24 * 60 * 60;

// Looks at one pair and ignores the rest of the save, so several of these can be joined with
// AllOf.
Matcher<Save> holds(const std::string& key, const std::string& value) {
    return Contains(Pair(key, value));
}

TEST(Login, TheFirstPaysMostAndThenEachNewDayADiamond) {
    Hub game(Save{});
    EXPECT_EQ(game.dialogText(), LocalizedString("STR_DLG_FIRST"));
    // These amounts must hold after the dialog opens, after a second visit on the same day, and in
    // the second save file too.
    const auto afterFirst =
        AllOf(holds("timeData_loginCnt", "1"), holds("diaData_amount", "3"), holds("moneyData_amount", "200"));
    EXPECT_THAT(game.savedValues(), afterFirst);
    game.press("mode_btn_ok");
    EXPECT_EQ(game.dialogText(), "");

    game.hub();
    EXPECT_EQ(game.dialogText(), "");
    EXPECT_THAT(game.savedValues(), afterFirst);
    EXPECT_THAT(game.savedValues("data_1_bk.plist"), afterFirst);

    // A full day later the login counts as new: 3 + 1 gives 4 diamonds, while the gold stays at
    // 200.
    game.passTime(kDay);
    game.hub();
    EXPECT_EQ(game.dialogText(), LocalizedString("STR_DLG_DAILY"));
    EXPECT_THAT(game.savedValues(),
                AllOf(holds("timeData_loginCnt", "2"), holds("diaData_amount", "4"), holds("moneyData_amount", "200")));
}

TEST(Login, AReviewIsRequestedOnceAtTwentyPlays) {
    Hub game(regular() + Save{{"questData1_1_playCnt", "19"}});
    EXPECT_THAT(game.javaCalls("showReviewView"), IsEmpty());
    // One more result takes the count from 19 to 20. The request is counted after two further
    // visits, so a total of 1 shows that the second visit does not ask again.
    AppData::sharedInstance()->getQuestDetailDataAtId(1, 1)->addResult(false, 0);
    game.hub();
    EXPECT_EQ(game.saved("appData_isReview"), "1");
    game.hub();
    EXPECT_THAT(game.javaCalls("showReviewView"), SizeIs(1));
}

TEST(Milestones, AllTenComeInOrderAfterTheLoginEachSavedBeforeItIsShown) {
    // A last login at time 0 brings the daily dialog, which must come before the presents. The use
    // count of 128 and the endless level of 101 are just enough; the next test stays at 127 and
    // 100 and gets nothing.
    Hub game(clearedUpTo(20) + Save{{"timeData_lastLoginTime", "0"},
                                    {"appData_questEp1SecretClearCnt", "1"},
                                    {"appData_questEp3EndlessClearCnt", "1"},
                                    {"appData_questEp3EndlessLevel", "101"},
                                    {"weaponData_102_useCnt", "128"},
                                    {"playerData_weaponId", "102"}});
    const AppData* data = AppData::sharedInstance();
    const auto quest = [&](int id) { return LocalizedFormat("STR_DLG_QUEST", data->getQuestDataAtId(id)->getName()); };
    const auto hammer = [&](int id) {
        return LocalizedFormat("STR_DLG_HAMMER", data->getWeaponDataAtId(id)->getName());
    };
    const auto wear = [&](int id) { return LocalizedFormat("STR_DLG_WEAR", data->getWearDataAtId(id)->getName()); };
    const std::pair<std::string, std::string> presents[] = {
        {"questData201_2_isOpen", quest(201)},
        {"questData103_1_isOpen", quest(103)},
        {"weaponData_101_isBought", hammer(101)},
        {"_5_isBought", wear(5)},
        {"_2_isBought", wear(2)},
        {"_3_isBought", wear(3)},
        {"_4_isBought", wear(4)},
        {"_6_isBought", wear(6)},
        {"weaponData_102_isBought", hammer(102)},
        {"weaponData_103_isBought", hammer(103)},
    };

    EXPECT_EQ(game.dialogText(), LocalizedString("STR_DLG_DAILY"));
    for (const auto& [key, message] : presents) {
        // The value is still 0 before the tap and already 1 while the dialog is open, so presents
        // are given one at a time and the one on show is in the file.
        EXPECT_EQ(game.saved(key), "0") << key;
        game.press("mode_btn_ok");
        EXPECT_EQ(game.dialogText(), message);
        EXPECT_EQ(game.saved(key), "1") << key;
    }
    // Hammer 103 takes the place of 102, whose flag was set only one step before, and goes into
    // his hand.
    EXPECT_THAT(game.savedValues(), AllOf(holds("weaponData_102_isBought", "0"), holds("weaponData_102_isOpen", "0"),
                                          holds("playerData_weaponId", "103")));
    game.press("mode_btn_ok");
    EXPECT_EQ(game.dialogText(), "");
    EXPECT_THAT(game.rowIds(), ElementsAre(201, 103, 20, 19, 18));

    game.hub();
    EXPECT_EQ(game.dialogText(), "");
}

TEST(Milestones, NoneComesOneStepEarly) {
    // Two quests are one short of the three that bring quest 201.
    Hub game(clearedUpTo(2) + Save{{"appData_questEp1SecretLevel", "100"},
                                   {"appData_questEp3EndlessLevel", "100"},
                                   {"weaponData_102_useCnt", "127"}});
    EXPECT_EQ(game.dialogText(), "");
}

TEST(Exchange, SellsOneDiamondAtThePriceOfTheStars) {
    Hub game(clearedUpTo(10) + allPresents() + Save{{"diaData_amount", "1"}});
    game.press("mode_icon_plus");
    EXPECT_EQ(game.dialogText(), LocalizedFormat("STR_DLG_TO_GOLD", 5500, 5000));
    game.press("mode_btn_no");
    EXPECT_EQ(game.saved("diaData_amount"), "1");

    game.press("mode_icon_plus");
    game.press("mode_btn_yes");
    EXPECT_THAT(game.savedValues(), AllOf(holds("diaData_amount", "0"), holds("moneyData_amount", "5500")));
    EXPECT_TRUE(findLabel("5500"));
    EXPECT_THAT(game.javaCalls("sendAnalyticsEvent"), SizeIs(1));

    game.press("mode_icon_plus");
    EXPECT_EQ(game.dialogText(), "") << "There is no diamond left to sell";
}

TEST(Exchange, ASecondTapWhileTheDialogFadesSellsNothing) {
    Hub game(regular() + Save{{"diaData_amount", "3"}});
    game.press("mode_icon_plus");
    // Unlike press, tapButton does not wait, so the second tap comes while the dialog is still
    // fading. A second sale would leave 1 diamond.
    game.tapButton("mode_btn_yes");
    game.tapButton("mode_btn_yes");
    EXPECT_EQ(game.saved("diaData_amount"), "2");
}

TEST(Dialog, BlocksWhatLiesUnderItUntilItIsGone) {
    Hub game(Save{});
    game.runFor(2);
    // Drops what the start recorded, so that the check below sees only what the blocked taps
    // caused.
    game.forgetEvents();
    for (const char* button : {"mode_menu_skill", "mode_menu_top", "mode_icon_plus", "mode_icon_more_apps"})
        game.tapButton(button);
    game.choose(1);
    EXPECT_THAT(game.events(), IsEmpty());
    EXPECT_NE(game.dialogText(), "");

    game.press("mode_btn_ok");
    game.visit("skill");
    EXPECT_THAT(game.rowIds(), ElementsAre(1, 2, 3, 4, 5));
}

}  // namespace
