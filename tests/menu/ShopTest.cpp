/*
 * Checks buying and equipping in the hub's weapon and skill lists, the panel that compares values,
 * and the flight of a bought item to the hero. A test chooses a row and then taps the panel's
 * button; the save changes at that tap, while the hero's sprite follows only when the flight ends.
 * Checks made right after tapButton therefore see the state in between, and those after press or
 * runFor see the final one. Player and weapon data come from the shared AppData.
 */
#include "Classes/Data/AppData.h"
#include "Classes/Parts/battle/PlayerSprite.h"
#include "Classes/Parts/menu/ModeEquipInfoSprite.h"
#include "Classes/Parts/menu/ModeEquipViewSprite.h"
#include "Classes/Parts/menu/ModeSkillInfoSprite.h"
#include "tests/menu/Hub.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Color kGreen{0, 255, 0};
constexpr Color kRed{255, 0, 0};

// Goes on the right of a +, so that it replaces the amount of the save before it.
Save gold(int amount) {
    return {{"moneyData_amount", std::to_string(amount)}};
}

// Needs a list with a buy button on screen, because the button found is used without a null check.
bool canBuy() {
    return findButton("mode_btn_buy")->isEnabled();
}

// Reads the sprite and not the save, so it can lag behind playerData_weaponId during a flight.
int weaponInHand() {
    return findNode<ModeEquipViewSprite>()->getPlayerSprite()->getWeaponId();
}

TEST(Equip, BuyingPaysOnceAndEquippingAgainIsFree) {
    // The 300 gold is exactly the price of hammer 2, so paying twice would show. Hammer 3 needs 13
    // stars and he has 5, hence the 8 more in its row.
    Hub game(regular() + gold(300) +
             Save{{"questData1_1_starCnt", "5"}, {"weaponData_2_isOpen", "1"}, {"weaponData_2_isNew", "1"}});
    game.visit("equip");
    EXPECT_THAT(game.rowIds(), ElementsAre(3, 2, 1));
    EXPECT_TRUE(findLabel("★13" + LocalizedFormat("STR_MODE_EQUIP_MORE", 8), game.row(3)));
    EXPECT_TRUE(game.says("STR_MODE_EQUIP_TLK_01"));
    for (const int lockedOrEquipped : {3, 1}) {
        game.choose(lockedOrEquipped);
        EXPECT_FALSE(canBuy());
    }

    game.choose(2);
    EXPECT_EQ(game.saved("weaponData_2_isNew"), "0");
    // No waiting here: the payment and the new weapon must be in the save at once, before the
    // hammer has landed.
    game.tapButton("mode_btn_buy");
    EXPECT_THAT(
        game.savedValues(),
        IsSupersetOf(Save{{"moneyData_amount", "0"}, {"weaponData_2_isBought", "1"}, {"playerData_weaponId", "2"}}));
    EXPECT_EQ(weaponInHand(), 1) << "The new hammer is still on its way";
    game.runFor(1);
    EXPECT_EQ(weaponInHand(), 2);
    EXPECT_TRUE(game.says("STR_MODE_EQUIP_TLK_03"));
    EXPECT_THAT(game.events("effect"), Contains("mode_equip.mp3"));

    game.choose(1);
    game.press("mode_btn_equip");
    game.runFor(1);
    EXPECT_EQ(game.saved("playerData_weaponId"), "1");
    EXPECT_TRUE(game.says("STR_MODE_EQUIP_TLK_04"));
    // The one event comes from the purchase; equipping an owned hammer adds none.
    EXPECT_THAT(game.javaCalls("sendAnalyticsEvent"), SizeIs(1));
}

TEST(Equip, GoldFromTheExchangeEnablesTheButtonAtOnce) {
    // One gold short of the price of 300. The sold diamond brings 520 here, so 299 + 520 - 300
    // leaves 519. The row is not chosen again, so the button must take notice of the new gold by
    // itself.
    Hub game(regular() + gold(299) + Save{{"questData1_1_starCnt", "1"}, {"diaData_amount", "1"}});
    game.visit("equip");
    game.choose(2);
    game.press("mode_btn_buy");
    EXPECT_EQ(game.saved("weaponData_2_isBought"), "0");

    game.press("mode_icon_plus");
    game.press("mode_btn_yes");
    game.press("mode_btn_buy");
    EXPECT_EQ(game.saved("moneyData_amount"), "519");
}

TEST(Equip, TheNextEpisodesWeaponIsNotHintedAtBeforeItsTime) {
    // The right side of + takes back the clear of stage 101 in quest 10, the one thing that still
    // keeps weapon 17 off the list.
    Hub game(clearedUpTo(10) + allPresents() + Save{{"questData10_101_clearCnt", "0"}});
    game.visit("equip");
    EXPECT_THAT(game.rowIds(), ElementsAre(103, 101, 16, 15, 14));
    AppData::sharedInstance()->getQuestDetailDataAtId(10, 101)->addResult(true, 0);
    game.visit("equip");
    EXPECT_THAT(game.rowIds(), ElementsAre(17, 103, 101, 16, 15));
}

TEST(Equip, ThePanelComparesWithTheEquippedWeapon) {
    Hub game(finished() + Save{{"playerData_weaponId", "21"}});
    game.visit("equip");
    auto* panel = findNode<ModeEquipInfoSprite>();
    game.choose(23);
    // 198 - 165 gives +33. The second value becomes a range from 4 to 6, and its change is taken
    // from the upper end: 6 - 9 gives -3. The gap in the text leaves room for the tilde, which is
    // a sprite.
    EXPECT_THAT(shownTexts(panel), ElementsAre(_, "165", "→", "198", "( +33)", _, "9", "→", "4   6", "(  -3)",
                                               LocalizedFormat("STR_MODE_EQUIP_ST_03", 20)));
    EXPECT_EQ(panel->getChange1Lbl()->getColor(), kGreen);
    // The tilde is not part of the label, so it has to be given the red of a loss separately.
    EXPECT_EQ(findSprite("mode_tilde", panel)->getColor(), kRed);

    game.choose(101);
    EXPECT_EQ(panel->getCommentLbl()->getString(),
              format("%s%s%s", LocalizedString("STR_MODE_EQUIP_ST_01"), LocalizedString("STR_MODE_EQUIP_SPLIT"),
                     LocalizedString("STR_MODE_EQUIP_ST_02")));
    // This weapon has no comment and no range, so nothing of the earlier choices may stay on the
    // panel.
    game.choose(19);
    EXPECT_EQ(panel->getCommentLbl()->getString(), "");
    EXPECT_FALSE(findSprite("mode_tilde", panel));
}

TEST(Equip, AHammerChosenWhileAnotherIsInFlightGetsItsOwnRing) {
    Hub game(finished());
    game.visit("equip");
    game.choose(24);
    game.tapButton("mode_btn_equip");
    // Chosen while hammer 24 is still flying. The next flight must show 22 and not what the first
    // one left behind.
    game.choose(22);
    game.runFor(1);

    game.tapButton("mode_btn_equip");
    const Sprite* ring = findNode<ModeEquipViewSprite>()->getMoveSprite()->getChildByTag<Sprite>(7);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->getColor(), AppData::sharedInstance()->getWeaponDataAtId(22)->getColor());
    game.runFor(0.3);
    // 48/90 of the growth of 1.1 on top of 0.4 is about 0.987, so the ring is still growing
    // although the hammer is already in his hand.
    EXPECT_NEAR(ring->getScale(), 0.4 + 1.1 * 48 / 90, 0.001);
    EXPECT_EQ(weaponInHand(), 22);
}

TEST(Equip, TheRingTakesTheColourOfTheWeaponInHisHands) {
    Hub game(finished());
    game.visit("equip");
    auto* strip = findNode<ModeEquipViewSprite>();
    // The strip is driven directly here, to make the weapon on show (24) differ from the one in
    // the player data (22).
    strip->updateWeapon(24);
    game.runFor(0.3);
    const WeaponData* given = AppData::sharedInstance()->getWeaponDataAtId(22);
    // With equal colours the check on the ring could not tell which weapon it follows.
    ASSERT_NE(given->getColor(), AppData::sharedInstance()->getWeaponDataAtId(24)->getColor());
    AppData::sharedInstance()->getPlayerData()->setWeaponId(22);

    strip->equipWeapon();
    const Sprite* ring = strip->getMoveSprite()->getChildByTag<Sprite>(7);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->getColor(), given->getColor());
    strip->equipWeapon();
    game.runFor(1);
    EXPECT_EQ(weaponInHand(), 22) << "A second call, with nothing on show, changes nothing";
}

TEST(Skill, RisesUntilTheHerosLevelHoldsItBack) {
    Hub game(regular() + gold(1000) + Save{{"skillData_2_level", "4"}});
    game.visit("skill");
    game.choose(2);
    EXPECT_THAT(shownTexts(findNode<ModeSkillInfoSprite>()),
                ElementsAre(_, "4", "→", "5", _, "12", "→", "15", "(  +3)", _));

    // Two taps in a row must raise the skill once: level 5 is reached for 900 gold, and the next
    // level waits for hero level 10.
    game.tapButton("mode_btn_buy");
    game.press("mode_btn_buy");
    EXPECT_THAT(game.savedValues(), IsSupersetOf(Save{{"skillData_2_level", "5"}, {"moneyData_amount", "100"}}));
    // ElementsAre with one matcher demands exactly one call, which carries skill and new level as
    // 2_5.
    EXPECT_THAT(game.javaCalls("sendAnalyticsEvent"), ElementsAre(Contains(JavaArgument(std::string("2_5")))));
    EXPECT_THAT(game.events("effect"), Contains("mode_skill.mp3"));
    EXPECT_TRUE(findLabel("LV10", game.row(2)));
    EXPECT_TRUE(findSprite("mode_list_lock", game.row(2)));
    EXPECT_FALSE(game.row(2)->isEnabled());

    game.choose(5);
    EXPECT_FALSE(canBuy()) << "Healing costs 200";
}

TEST(Skill, RisesToItsCapAndPastItAfterTheLimitBreak) {
    Hub game(clearedUpTo(10) + allPresents() + gold(1'000'000) +
             Save{{"skillData_1_level", "29"}, {"playerData_exp", "99999999"}});
    // A refused purchase is no failure here, so the saved values have to tell whether the level
    // rose.
    const auto raise = [&game](int skillId) {
        game.choose(skillId);
        game.press("mode_btn_buy");
    };
    game.visit("skill");
    EXPECT_THAT(game.rowIds(), ElementsAre(8, 7, 6, 1, 2));
    raise(1);
    // At the cap of 30 this second try must neither raise the level nor take gold.
    raise(1);
    EXPECT_EQ(game.saved("skillData_1_level"), "30");
    EXPECT_THAT(shownTexts(game.row(1)), IsSupersetOf({"SOLD", "/30"}));

    raise(8);
    EXPECT_THAT(shownTexts(game.row(1)), IsSupersetOf({"/60"}));
    EXPECT_GT(AppData::sharedInstance()->getPlayerData()->getLevel(), 99);
    raise(1);
    // The three purchases that went through cost 231000 together, which leaves 769000 of the
    // million.
    EXPECT_THAT(game.savedValues(), IsSupersetOf(Save{{"skillData_1_level", "31"},
                                                      {"skillData_8_level", "1"},
                                                      {"skillData_8_isNew", "0"},
                                                      {"moneyData_amount", "769000"}}));
}

TEST(Skill, OneChosenWhileAnotherIsInFlightFliesToo) {
    Hub game(regular() + gold(10'000));
    game.visit("skill");
    // The second purchase is the same skill in the first pass and another in the second. Events
    // are cleared for each pass, so two sounds mean two flights.
    for (const int second : {1, 2}) {
        game.forgetEvents();
        game.choose(1);
        game.tapButton("mode_btn_buy");
        game.choose(second);
        game.press("mode_btn_buy");
        EXPECT_THAT(game.events("effect"), Contains("mode_skill.mp3").Times(2)) << second;
        EXPECT_FALSE(findSprite("mode_skill_0")) << second;
    }
}

TEST(Skill, TheLevelLimitBreakIsASecretBelowLevel99) {
    Hub game(clearedUpTo(10) + allPresents());
    game.visit("skill");
    // The save is like that of the test above but without the experience, and skill 8 is missing
    // from the top.
    EXPECT_THAT(game.rowIds(), ElementsAre(7, 6, 1, 2, 3));
}

}  // namespace
