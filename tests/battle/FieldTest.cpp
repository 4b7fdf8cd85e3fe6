/*
 * Checks what the field does between the hero and the stage: which objects a wave reaches, what
 * pop-ups and pieces appear, how score attack lays out its endless map, and what the background
 * and the info layer show. Most tests start an emptied stage, set up a few walls or blocks and
 * then swing, strike or call the field directly. Results are read back from the scene itself, by
 * the frame names of sprites and the texts of labels. The stage, the hero and the field are shared
 * instances, so a battle must have been started before they are touched.
 */
#include <algorithm>

#include "Classes/Layers/battle/GameInfoLayer.h"
#include "engine/render/FrameCache.h"
#include "tests/battle/Battle.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

bool isHurt(const HpSprite* sprite) {
    return sprite->gethp() < sprite->getHpMax();
}

/// The frames of the newest pop-up from left to right, without their common prefix and suffix.
std::string popUpText() {
    // The newest pop-up is the last child of the move sprite, so this must be called before
    // anything else is added there.
    std::vector<Sprite*> glyphs = findSprites("game_", field().getMoveSprite()->getChildren().back());
    std::ranges::stable_sort(glyphs, {}, [](const Sprite* glyph) { return glyph->getBoundingBox().minX(); });
    std::string text;
    for (const Sprite* glyph : glyphs) {
        const std::string& name = glyph->getFrame()->name;
        // Keeps what stands between the last underscore and the last dot, so "game_damage_5.png"
        // gives "5".
        text += name.substr(name.rfind('_') + 1, name.rfind('.') - name.rfind('_') - 1);
    }
    return text;
}

TEST(Field, APlainSwingHitsOnlyTheFirstObjectAndAChargedOneAllInReach) {
    Battle game;
    game.startEmpty();
    auto *first = game.addWall(16), *second = game.addWall(20), *far = game.addWall(32);
    game.swing();
    // The second wall stands only 4 dots behind the first, well within reach, so it is spared by
    // the rule and not by the distance.
    EXPECT_THAT((std::vector{isHurt(first), isHurt(second), isHurt(far)}), ElementsAre(true, false, false));
    game.swing(1);
    EXPECT_THAT((std::vector{isHurt(second), isHurt(far)}), ElementsAre(true, false));
}

TEST(Field, WhatHangsATileUpNeedsAChargedSwing) {
    Battle game;
    game.startEmpty();
    BlockObjectSprite* hanging = game.addWall(16);
    // Eight dots are one tile, just the height at which a plain wave no longer hits.
    hanging->placeAt({16, 8});
    game.swing();
    EXPECT_FALSE(isHurt(hanging));
    game.swing(1);
    EXPECT_TRUE(isHurt(hanging));
}

TEST(Field, WhatBreaksIsCountedAndShownOnlyWhileTheBattleRuns) {
    Battle game;
    game.startEmpty();
    // Run once during the battle and once after its end. Both runs expect the same 12 and 5, so
    // the second block must not be added to the sums.
    const auto breakOne = [&] {
        BlockObjectSprite* block = stage().createBlock(101, {60, 0}, nullptr);
        block->setExp(5);
        block->setMoney(12);
        strike(*block, 255);
        // A broken block stays in the list for a moment before it is taken out.
        game.runFor(0.25);
        EXPECT_TRUE(stage().getEnemyArr().empty());
        EXPECT_EQ(field().getMoney(), 12);
        EXPECT_EQ(field().getExp(), 5);
    };
    breakOne();
    EXPECT_EQ(popUpText(), "5exp12g");
    game.win();
    // Gives the first pop-up time to vanish, so that the last check can only find a new one.
    game.runFor(0.5);
    breakOne();
    EXPECT_FALSE(findSprite("game_get_"));
}

TEST(Field, DamageIsWrittenCentredWithOneMarkAtMost) {
    Battle game;
    game.startEmpty();
    DamageEntity* damage = DamageEntity::create();
    damage->setDamage(12345);
    field().showDamage({}, damage);
    EXPECT_EQ(popUpText(), "12345");
    // The text is centred on the given point, so the last of five digits stands 5.5 to the right
    // of it.
    EXPECT_EQ(findSprite("game_damage_5")->getPositionX(), 22.0f / 4);

    damage->setDamage(0);
    damage->setIsCritical(true);
    field().showDamage({}, damage);
    EXPECT_EQ(popUpText(), "critical0");
    // The critical mark is still set here, and the guard mark takes its place instead of joining
    // it.
    damage->setIsDefense(true);
    field().showDamage({}, damage);
    EXPECT_EQ(popUpText(), "guard0");
}

TEST(Field, PiecesFlyByPowerUntilTheAirIsFull) {
    Battle game;
    game.startEmpty();
    const auto shed = [](float power) {
        // Counts the difference because earlier pieces are still flying.
        const auto before = findSprites("game_obj_piece").size();
        field().showBlockPiece({40, 4}, power);
        return findSprites("game_obj_piece").size() - before;
    };
    // The braces run the calls from left to right. The counts fit one piece plus one for each full
    // fifth of power: 0.79 holds three fifths and gives 4, 0.8 holds four and gives 5.
    EXPECT_THAT((std::vector{shed(0.05f), shed(0.2f), shed(0.79f), shed(0.8f)}), ElementsAre(1, 2, 4, 5));
    // Crowds the air, after which even full power adds a single piece.
    for (int i = 0; i < 18; ++i) shed(1);
    EXPECT_EQ(shed(1), 1u);
    game.runFor(2);
    EXPECT_FALSE(findSprite("game_obj_piece"));
}

TEST(Field, ABlockShedsMorePiecesTheNearerTheBlowAndWhenItCracks) {
    Battle game;
    game.startEmpty();
    const struct {
        float reach;
        bool cracks;
        std::size_t pieces;
    } cases[] = {{0, true, 5}, {0, false, 3}, {24, true, 3}, {24, false, 2}, {48, true, 1}, {60, false, 1}};
    // For each distance the same blow is dealt to a wall that cracks and to one that does not, and
    // the crack never makes for fewer pieces.
    for (const auto& c : cases) {
        BlockObjectSprite* block = game.addWall(40);
        // One hit point above the half, so that this blow takes the block over the limit at which
        // its picture changes.
        if (c.cracks) block->sethp(block->getHpMax() / 2 + 1);
        AttackEntity* attack = AttackEntity::create(1, block->getCollisionPosition() - Vec2{c.reach, 0}, 64, 255);
        const RefPtr wave = PlayerAttackSprite::create(attack);
        // The wave is not in the scene and does not grow by itself, so it is widened by hand
        // before the field looks for what it touches.
        wave->setScale(2);
        const auto before = findSprites("game_obj_piece").size();
        field().updatePlayerAttack(wave.get());
        EXPECT_EQ(block->getIsViewChanged(), c.cracks);
        EXPECT_EQ(findSprites("game_obj_piece").size() - before, c.pieces) << c.reach << " " << c.cracks;
        // The next case must meet only its own wall.
        block->removeSprite();
    }
}

TEST(Field, WithoutAMapItRunsEmptyUntilTheTimeIsUp) {
    Battle game;
    // These files do not exist for quest 99. Announcing them keeps the failed loads from counting
    // against the test.
    for (const char* name : {"game_stage_99.tmx", "game_bg_99_01.png", "game_bg_99_02.png", "game_bg_99_03.png"}) {
        game.expectMissing(name);
    }
    app().setLastQuestId(99);
    game.open(ZQVGameScene::createSharedInstance());
    game.runFor(1);
    game.swing(1);
    ASSERT_TRUE(game.runUntil([&] { return game.hasEnded(); }, 120));
    EXPECT_EQ(field().getEndType(), GameEndType::TimeUp);
}

TEST(Field, DrawsABusyFrameInFewCalls) {
    Battle game({.save = {{"playerData_exp", "99999999"}, {"playerData_weaponId", "24"}}});
    game.start(16, 10);
    // Keeps the worst of four frames, each taken 0.4 s after a charged swing, when waves, damage
    // numbers and pieces can overlap.
    int most = 0;
    for (int round = 0; round < 4; ++round) {
        game.down(Battle::kFinger);
        game.runFor(1);
        game.up(Battle::kFinger);
        game.runFor(0.4);
        most = std::max(most, game.shot(game.folder() + "frame.png"));
    }
    // Makes sure the fight was really going on, as an idle stage would meet the limit too easily.
    EXPECT_TRUE(findSprite("game_damage_"));
    EXPECT_LE(most, 16);
}

TEST(ScoreAttack, GrowsAheadOfTheHeroAndShiftsItsMap) {
    Battle game;
    game.startEmpty(QuestId::kScoreAttack, 1);
    const auto walkTo = [&](float tiles) {
        while (field().getDistance() < tiles) {
            // Dead objects do not stop the hero. They are cleared anew in each frame because the
            // stage keeps adding more ahead of him.
            for (ObjectSprite* object : stage().getEnemyArr()) object->setIsLive(false);
            hero().setWalkPositionX(1e4);
            game.step();
        }
        // Patterns are ten tiles wide and begin at tile 5, so a last object on tile 87 belongs to
        // pattern (87 - 5) / 10 = 8, rounded down.
        const float lastPattern = std::floor((stage().getEnemyArr().back()->getBasePosition().x / 8 - 5) / 10);
        return std::pair{lastPattern, stage().getPositionX() / 8};
    };
    EXPECT_EQ(walkTo(0.5f), std::pair(2.0f, 0.0f));
    EXPECT_EQ(walkTo(59), std::pair(7.0f, 0.0f));
    // At 60 tiles the stage moves by 50, and at 110 by another 50, while the patterns count on
    // without a gap.
    EXPECT_EQ(walkTo(60), std::pair(8.0f, 50.0f));
    EXPECT_EQ(walkTo(110), std::pair(13.0f, 100.0f));
}

TEST(ScoreAttack, PaysByTheScoreAndEndsAsAClear) {
    Battle game;
    for (const auto& [detailId, gold, points] : {std::tuple{1, 3, 25}, {2, 9, 26}}) {
        game.startEmpty(QuestId::kScoreAttack, detailId);
        // Removing a block pays its value as points without a fight. The rounds score 35 and 36,
        // so the second beats the first by one, and only then is a record announced.
        for (const int value : {10, points}) {
            BlockObjectSprite* block = game.addWall(40);
            block->setMoney(value);
            block->removeSprite();
        }
        EXPECT_EQ(popUpText(), std::to_string(points) + "pts");
        ASSERT_TRUE(game.runUntil([&] { return game.hasEnded(); }, 61));
        EXPECT_NEAR(field().getTime(), 60, kFrame);
        EXPECT_EQ(field().getEndType(), GameEndType::Cleared);
        EXPECT_EQ(app().getLastMoney(), gold);
        EXPECT_EQ(app().getScoreData()->getBestScore(), 10 + points);
        // After the end the camera travels back to the start, which takes up to half a second.
        game.runFor(0.5);
        EXPECT_EQ(field().getMoveSprite()->getPositionX(), 0) << "the camera shows where the ground begins";
        EXPECT_THAT(game.readResult(), Contains(detailId == 1 ? "Score: 35" : "Score: 36  New record!"));
    }
    // Score attack gives gold alone: neither experience nor a use of the hammer is counted.
    EXPECT_EQ(app().getPlayerData()->getExp(), 0);
    EXPECT_EQ(app().getWeaponDataAtId(WeaponId::kFirst)->getUseCnt(), 0);
}

TEST(Background, TrailsTheCameraAndWraps) {
    TestGame game;
    GameBgLayer* background = GameBgLayer::create(1);
    // The middle picture moves at a twentieth of the camera's pace and the near one at a fifth,
    // both starting over after 320 dots. At -1700 the near one would be at -340 and so shows at
    // -20.
    for (const auto& [camera, middle, near] : {std::tuple{-100.0f, -5, -20}, {-1700, -85, -20}, {-6400, 0, 0}}) {
        background->updateView({camera, 0});
        EXPECT_EQ(background->getChildByTag(1)->getPositionX(), middle);
        EXPECT_EQ(background->getChildByTag(2)->getPositionX(), near);
    }
    background->setQuestId(-1);
    EXPECT_FALSE(findSprite("game_bg", background));
}

TEST(Hud, NumbersRollUpFallAtOnceAndStopAtTheirCap) {
    TestGame game;
    DelayLabelBMFont* label = game.scene()->addChild(DelayLabelBMFont::create("", kFontText));
    label->setFormatString("%.0f");
    label->setDoubleValue(100);
    std::vector<std::string> shown;
    for (int i = 0; i < 60; ++i, game.step()) {
        // Only changes are noted, so the list holds the steps and not the frames.
        if (shown.empty() || shown.back() != label->getString()) shown.push_back(label->getString());
    }
    // Each step covers a fifth of what is left: 20, 36, 48.8 and 59.04, rounded by the format.
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 4), ElementsAre("20", "36", "49", "59"));
    EXPECT_EQ(shown.back(), "100");

    label->setDoubleValueMax(50);
    label->setDoubleValue(60);
    // A value above the cap shows the cap and a plus. The fall to 7 below is seen without a single
    // step.
    EXPECT_EQ(label->getString(), "50+");
    label->setDoubleValue(7);
    EXPECT_EQ(label->getString(), "7");
}

TEST(Hud, TheBannerSaysReadyThenStart) {
    Battle game;
    game.startEmpty();
    battleScene().getInfoLayer()->showLabelReady();
    // The waits add up, so the looks are taken 0.8, 1.8 and 2.8 s after the call.
    for (const auto& [wait, frame, opacity] : {std::tuple{0.8, "ready", 255}, {1.0, "start", 255}, {1.0, "start", 0}}) {
        game.runFor(wait);
        const Sprite* banner = findSprite(std::string("game_control_") + frame);
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->getOpacity(), opacity);
    }
}

TEST(Hud, ShowsTheBattleAndWarnsInColour) {
    constexpr Color kRed{255, 0, 0}, kOrange{255, 127, 0};
    Battle game;
    game.startEmpty();
    game.addWall(96);
    BlockObjectSprite* treasure = game.addWall(40);
    treasure->setMoney(10000);
    treasure->removeSprite();
    game.runFor(3.5);
    // The 10000 gold stop at 9999 with a plus. The wall at 96 halts the hero at (96 - 40) / 8 = 7
    // tiles, and of 120 s there are 116.5 left, shown as 117.
    EXPECT_THAT(shownTexts(), IsSupersetOf({"9999", "+", "117", "7", "200"}));

    // Healing would otherwise raise the hit points between setting and reading them.
    hero().setHeal(0);
    // Of 200 hit points, 80 and 40 are exactly two fifths and one fifth, and each limit belongs to
    // the worse colour.
    for (const auto& [hp, color] : {std::pair{81, kWhite}, {80, kOrange}, {40, kRed}}) {
        hero().sethp(hp);
        game.step(2);
        EXPECT_EQ(findLabel(std::to_string(hp))->getColor(), color) << hp;
        EXPECT_FLOAT_EQ(findSprites("game_hp_bar").back()->getScaleX(), hp / 200.0f);
    }
    for (const auto& [left, color] : {std::pair{30.2, kWhite}, {10.2, kOrange}, {9.9, kRed}}) {
        // Runs on to the wanted time left, so the cases must go from more time to less.
        game.runFor(field().getTimeLeft() - left);
        EXPECT_EQ(battleScene().getInfoLayer()->getTimeLabel()->getColor(), color) << left;
        EXPECT_EQ(findLabel("SEC")->getColor(), color) << left;
    }
}

}  // namespace
