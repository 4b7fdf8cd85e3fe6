/*
 * Checks the text notation for patterns from both sides: what a valid line places on a stage, and
 * which message an invalid one throws. The placing tests work on a stage without objects of its
 * own and compare the words of `describe`, so the order of placing counts as well. Chance enters
 * through optional members and the dealing of variants, and tests that need a fixed outcome load
 * the dice before they build.
 */
#include "Classes/Parts/stages/PatternTable.h"
#include "tests/stages/StageTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

namespace {

class Notation : public StageTest {
protected:
    std::vector<std::string> place(const Pattern& pattern, const PatternContext& context = {}) {
        stage = &build(1, StageId::kScenery);
        placePattern(*stage, {}, pattern, context);
        return describe(*stage);
    }

    // Belongs to the latest `build`, so another call of `place` replaces it.
    StageSprite* stage = nullptr;
};

// The marks > and < move one member a tile right or left of its tower's column, and do not add up:
// from column 1, B1> lands on 2, B3< on 0, and E2 on 1 again.
TEST_F(Notation, BuildsGroundObjectsAndLeaningTowersInTheOrderWritten) {
    EXPECT_THAT(place("7:E#203  1:[2xB3 B1> B3< E2]  9:B#201"),
                ElementsAre("E203@7,0", "B103@1,0", "B103@1,1", "B101@2,2", "B103@0,3", "E102@1,4", "B201@9,0"));
    EXPECT_EQ(stage->getRelationArr().size(), 1u);
    EXPECT_TRUE(stage->getEnemyArr().front()->getRelationArr().empty());
}

// The towers are 1 and 2 high, so the beam lies at height 2 and both enemies stand on it at 3.
TEST_F(Notation, ABeamRestsOnTheHigherOfItsTowersAndCarriesBoth) {
    EXPECT_THAT(place("{2:B1 3:[B2 B2] 2+3:B3 2:E1 3:E2}"),
                ElementsAre("B101@2,0", "B102@3,0", "B102@3,1", "B103@2,2", "E101@2,3", "E102@3,3"));
    EXPECT_EQ(stage->getRelationArr().size(), 2u);
}

TEST_F(Notation, ATowerIsStackedWhetherOrNotItsLastMemberCame) {
    constexpr Pattern kPattern = "0:[B1 B2 B1? B2@6 E1?]";
    LoadedDice& dice = loadDice();
    EXPECT_THAT(place(kPattern, {.depth = 6}), ElementsAre("B101@0,0", "B102@0,1", "B101@0,2", "B102@0,3", "E101@0,4"));
    dice.value = LoadedDice::kTails;
    EXPECT_THAT(place(kPattern, {.depth = 5}), ElementsAre("B101@0,0", "B102@0,1"));
    // Two placements with two question marks each make four; `B2@6` hangs on the depth alone and
    // draws nothing.
    EXPECT_EQ(dice.draws, 4) << "one toss for each question mark";
}

TEST_F(Notation, VariantsComeInRoundsOfFourAndAnUnknownLevelSpendsOne) {
    constexpr PatternRow kTable[] = {{1, "0:B1", "1:B1", "2:B1", "3:B1"}};
    std::set<std::vector<std::string>> orders;
    for (int i = 0; i < 10; ++i) {
        stage = &build(1, StageId::kScenery);
        for (int round = 0; round < 2; ++round) {
            // Empties the list so that `describe` shows this round alone.
            stage->getEnemyArr().clear();
            for (int n = 0; n < 4; ++n) placeFromTable(*stage, {}, kTable, 1);
            EXPECT_THAT(describe(*stage), UnorderedElementsAre("B101@0,0", "B101@1,0", "B101@2,0", "B101@3,0"));
            orders.insert(describe(*stage));
        }
    }
    EXPECT_GT(orders.size(), 5u) << "the rounds are shuffled";

    loadDice();
    stage = &build(1, StageId::kScenery);
    // The round is 0, 1, 2, 3. Level 7 has no row and places nothing, yet uses up variant 1, so
    // the last call gets variant 2.
    for (const int level : {1, 7, 1}) placeFromTable(*stage, {}, kTable, level);
    EXPECT_THAT(describe(*stage), ElementsAre("B101@0,0", "B101@2,0"));
}

TEST(PatternParserTest, NamesTheRuleThatALineBreaks) {
    const std::pair<const char*, const char*> cases[] = {
        {"B1", "number is missing"},
        {"10:B1", "0 to 9"},
        {"3 B1", "colon"},
        {"3:X1", "begins with"},
        {"3:B5", "no object"},
        {"3:E7", "no object"},
        {"3:B0", "no object"},
        {"3:[]", "begins with"},
        {"3:[B1 B2", "left open"},
        {"{3:B1 4:B1", "left open"},
        {"3:[B1]4:B1", "space is missing"},
        {"3:[B1?>]", "out of order"},
        {"3:[2B1]", "count"},
        {"3:2xB1", "needs a tower"},
        {"3:B1>", "needs a tower"},
        {"0:[B3<]", "leans out"},
        {"2+3:B3", "within braces"},
        {"{3+2:B3}", "left to right"},
    };
    for (const auto& [line, rule] : cases) {
        PatternParser parser(line);
        // Parses a copy, so that a matcher which calls this again starts from the head of the
        // line.
        EXPECT_THAT([&] { PatternParser(parser).parse(); }, ThrowsMessage<std::invalid_argument>(HasSubstr(rule)))
            << line;
    }
}

}  // namespace
