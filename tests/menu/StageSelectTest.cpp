/*
 * Checks the way from the quest list through a quest's stages to the game. Choosing a quest
 * replaces the list with its stages, choosing a stage enables the start button, and going back or
 * leaving the mode undoes that choice. The start hands the two chosen ids over through the shared
 * AppData. Most steps compare the row ids on screen, newest first and five to a page.
 */
#include "Classes/Data/AppData.h"
#include "Classes/Scenes/ZQVGameScene.h"
#include "tests/menu/Hub.h"

using namespace testing;

namespace {

bool canStart() {
    return findButton("mode_btn_start")->isEnabled();
}

// The wait lets the lists finish sliding, so that the next choose finds the quest rows.
void goBack(Hub& game) {
    game.tap(game.listButton("mode_btn_back"));
    game.runFor(0.3);
}

TEST(StageSelect, StartsTheChosenStageAndForgetsThatItWasNew) {
    // Two quests of five stages at five stars make 50; three stars instead of five on stage 2-4
    // leave 48. That stage must be the only new one, or the mark on the menu would not go out
    // below.
    Hub game(clearedUpTo(2) +
             Save{{"questData1_1_isNew", "0"}, {"questData2_4_isNew", "1"}, {"questData2_4_starCnt", "3"}});
    EXPECT_TRUE(findLabel("★48 / 50"));
    EXPECT_TRUE(findSprite("mode_menu_new", findButton("mode_menu_quest")));
    game.choose(2);
    EXPECT_THAT(game.rowIds(), ElementsAre(5, 4, 3, 2, 1));
    EXPECT_TRUE(findSprite("mode_quest_02"));
    EXPECT_TRUE(findSprite("mode_list_boss", game.row(5)));
    EXPECT_TRUE(findLabel("★★★☆☆", game.row(4)));
    EXPECT_FALSE(canStart());

    game.choose(4);
    EXPECT_EQ(game.saved("questData2_4_isNew"), "0");
    EXPECT_FALSE(findSprite("mode_menu_new", findButton("mode_menu_quest")));

    game.tapButton("mode_btn_start");
    EXPECT_TRUE(game.isIn<ZQVGameScene>());
    EXPECT_EQ(AppData::sharedInstance()->getLastQuestId(), 2);
    EXPECT_EQ(AppData::sharedInstance()->getLastQuestDetailId(), 4);
}

TEST(StageSelect, PagesNewestFirstAndKeepsTheChoiceAcrossPages) {
    Hub game(clearedUpTo(10) + allPresents());
    EXPECT_THAT(game.rowIds(), ElementsAre(201, 103, 11, 10, 9));
    game.choose(10);
    // Five rows fill the first page, which leaves stage 1 for the second.
    EXPECT_THAT(game.rowIds(), ElementsAre(102, 5, 4, 3, 2)) << "The basement, but never the hidden boss";
    EXPECT_TRUE(findSprite("mode_list_stairs", game.row(102))->isFlipX());
    EXPECT_FALSE(game.listButton("mode_btn_prev")->isEnabled());
    game.choose(102);

    ASSERT_TRUE(game.turnPage());
    EXPECT_TRUE(findLabel("2 / 2"));
    EXPECT_THAT(game.rowIds(), ElementsAre(1));
    EXPECT_FALSE(game.row(1)->getIsChose());
    EXPECT_FALSE(game.listButton("mode_btn_next")->isEnabled());
    game.tap(game.listButton("mode_btn_prev"));
    EXPECT_TRUE(game.row(102)->getIsChose());

    // Leaves from the second page on purpose: the next quest has one page and must show it from
    // the start.
    game.turnPage();
    goBack(game);
    game.choose(9);
    EXPECT_THAT(game.rowIds(), ElementsAre(5, 4, 3, 2, 1));
    EXPECT_FALSE(game.listButton("mode_btn_next")) << "Five rows need no pager";
}

TEST(StageSelect, GoingBackOrAwayDropsTheChoice) {
    Hub game(clearedUpTo(2));
    game.choose(1);
    game.choose(3);
    // A stage tapped while its list slides away must not turn up chosen in the next quest.
    game.tap(game.listButton("mode_btn_back"));
    // This point lies on the list that is sliding away.
    game.tap({300, 243});
    game.runFor(0.3);
    EXPECT_FALSE(canStart());
    game.choose(2);
    EXPECT_THAT(game.rows(), Each(Property(&ListMenuItem::getIsChose, false)));
    EXPECT_FALSE(canStart());
    // Only the picture of the quest now open may remain.
    EXPECT_THAT(findSprites("mode_quest_0"), SizeIs(1));

    game.choose(3);
    EXPECT_TRUE(canStart());
    game.visit("status");
    game.visit("quest");
    EXPECT_THAT(game.rowIds(), ElementsAre(2, 1));
    EXPECT_FALSE(canStart());
}

TEST(StageSelect, TheScoreAttackOffersOneStageAndExplainsIt) {
    Hub game(clearedUpTo(3));
    // Clearing quest 3 opens quest 201 with a dialog, which has to be closed before a row can be
    // tapped.
    game.press("mode_btn_ok");
    game.runFor(1);
    game.choose(201);
    EXPECT_THAT(game.rowIds(), ElementsAre(2));
    // Stage 1 has no row of its own here, so its mark has to be gone once the quest is open.
    EXPECT_EQ(game.saved("questData201_1_isNew"), "0");

    game.choose(2);
    EXPECT_TRUE(game.says("STR_MODE_QUEST_SA_EXP_02"));
    EXPECT_FALSE(game.says("STR_MODE_QUEST_TLK_01"));
    goBack(game);
    EXPECT_FALSE(game.says("STR_MODE_QUEST_SA_EXP_02"));
    EXPECT_TRUE(game.says("STR_MODE_QUEST_TLK_01"));
}

}  // namespace
