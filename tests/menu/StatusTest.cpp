/*
 * Checks the status screen, with its records, play time, bought skills and hammer rack, and the
 * change of costume by a tap on the hero. The expected values come from the save each Hub starts
 * with, and later ones from the time let pass with runFor. Several checks are made in
 * mid-movement, so the short waits belong to what is tested.
 */
#include "Classes/Layers/menu/ModeStatusLayer.h"
#include "Classes/Parts/battle/PlayerSprite.h"
#include "Classes/Parts/menu/ModeStageViewSprite.h"
#include "tests/menu/Hub.h"

using namespace engine;
using namespace testing;

namespace {

// A point on the rack, tapped by position because a new player has no shelf sprite to look up.
constexpr Vec2 kRack{250, 390};

// The status screen must be open, since the layer found is used without a null check.
Label* field(ModeStatusLayer::Tag tag) {
    return findNode<ModeStatusLayer>()->getChildByTag<Label>(tag);
}

TEST(Status, ShowsTheRecordsAndKeepsTheClockRunning) {
    // 359990 seconds are 99:59:50, so the screen opens at 99:59 and the 11 seconds below carry it
    // past 360000, which is 100:00. The hours must not wrap at two digits.
    Hub game(finished() + Save{{"timeData_playSec", "359990"}});
    game.visit("status");
    EXPECT_THAT(shownTexts(findNode<ModeStatusLayer>()), IsSupersetOf({"199", "99999999M", "99:59", "3  12"}));
    // The gap in "3  12" is filled by a separate tilde sprite, whose centre must fall inside the
    // label.
    const Rect area = field(ModeStatusLayer::kTagWeaponArea)->getScreenBox();
    EXPECT_TRUE(area.contains(findSprite("mode_tilde")->getScreenBox().center()));
    game.runFor(11);
    EXPECT_EQ(field(ModeStatusLayer::kTagPlayTime)->getString(), "100:00");
}

TEST(Status, PagesThroughTheSkillsBought) {
    // Level 0 means not bought. Without these two, a single skill is left for the second page.
    Hub game(finished() + Save{{"skillData_3_level", "0"}, {"skillData_4_level", "0"}});
    game.visit("status");
    EXPECT_TRUE(findLabel(LocalizedString("STR_MODE_SKILL_TTL_ATTACK")));
    EXPECT_FALSE(findButton("mode_btn_prev_small")->isEnabled());
    game.press("mode_btn_next_small");
    EXPECT_THAT(shownTexts(findNode<ModeStatusLayer>()), Contains(HasSubstr(" LV")).Times(1));
    EXPECT_TRUE(findLabel(LocalizedString("STR_MODE_SKILL_TTL_HEAL")));
    EXPECT_FALSE(findButton("mode_btn_next_small")->isEnabled());
}

TEST(Status, ANewPlayerHasOneHammerAndNoShelf) {
    Hub game;
    game.visit("status");
    EXPECT_THAT(findSprites("mode_status_hammer"), SizeIs(1));
    for (const char* frame : {"mode_status_shelf", "mode_status_sword", "mode_tilde", "mode_btn_next"})
        EXPECT_FALSE(findSprite(frame)) << frame;
    game.tap(kRack);
    EXPECT_THAT(game.events("effect"), Not(Contains("mode_status_shelf.mp3")));
}

TEST(Status, TheShelfSlidesAsideAndTurnsBackFromWhereItIs) {
    Hub game(finished());
    game.visit("status");
    EXPECT_THAT(findSprites("mode_status_hammer"), SizeIs(26));
    EXPECT_LT(findSprite("mode_status_hammer_103")->getOpacity(), 255) << "It is in his hand";
    const Sprite* shelf = findSprite("mode_status_shelf");
    // Two taps without a wait turn the shelf round on its way and bring it back to 0; one tap then
    // takes it to 158. The second pass starts where the first ended.
    for (const auto& [taps, x] : {std::pair{2, 0.0}, {1, 158.0}}) {
        for (int tap = 0; tap < taps; ++tap) game.tap(kRack);
        game.runFor(0.2);
        EXPECT_NEAR(shelf->getScreenBox().minX(), x, 0.01);
    }
}

TEST(Costume, ATapOnTheHeroPutsOnTheNextOneHeOwns) {
    Hub game(regular() + Save{{"_3_isBought", "1"}, {"_3_isNew", "1"}});
    const PlayerSprite* hero = findNode<ModeStageViewSprite>()->getPlayerSprite();
    // Short enough that he is still walking, so the tap below must do nothing.
    game.runFor(0.4);
    game.tap(hero);
    EXPECT_EQ(hero->getWearId(), 1) << "He is still walking in";
    game.runFor(0.3);
    EXPECT_TRUE(findSprite("mode_wear_comment"));

    game.tap(hero);
    game.runFor(0.25);
    EXPECT_TRUE(findSprite("game_player_03"));
    EXPECT_FALSE(findSprite("mode_wear_comment"));
    EXPECT_THAT(game.savedValues(), IsSupersetOf(Save{{"playerData_wearId", "3"}, {"_3_isNew", "0"}}));

    // Costume 2 was skipped because he does not own it, and after 3 the round starts again at 1.
    game.tap(hero);
    EXPECT_EQ(game.saved("playerData_wearId"), "1");
}

}  // namespace
