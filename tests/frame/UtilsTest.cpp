/*
 * Checks the static helpers of Utils against results worked out by hand. Where a helper needs
 * chance or time, the test first puts its own source into platform(), so that the outcome is fixed
 * and draws can be counted. Sources and settings live outside the tests, so the order of steps
 * within a test matters.
 */
#include "Classes/Utils/Utils.h"

#include <climits>

#include "engine/core/Values.h"
#include "engine/scene/Animation.h"
#include "tests/frame/Blank.h"

using namespace engine;

namespace {

/// Hands out the given numbers; a draw too many throws.
struct ScriptedRandom : RandomSource {
    std::uint32_t next() override { return numbers.at(drawn++); }

    std::vector<std::uint32_t> numbers;
    std::size_t drawn = 0;
};

// The platform shares ownership of the source, so the returned reference stays good until another
// source takes its place.
const ScriptedRandom& script(std::vector<std::uint32_t> numbers) {
    const auto source = std::make_shared<ScriptedRandom>();
    source->numbers = std::move(numbers);
    platform().random = source;
    return *source;
}

TEST(Utils, ARandomNumberIsOneUnsignedDrawWithinBothBounds) {
    // The results follow low + draw % count: 3 + 4 % 5 is 7 and 3 + 5 % 5 is 3. For -3 to 3, the
    // unsigned draw 0xFFFFFFFF leaves 3 modulo 7, which gives 0; taken as -1 it would give -4,
    // below the range.
    const ScriptedRandom& random = script({4, 5, 0xFFFFFFFF, 9, 9, 0xFFFFFFFF, 3, 2});
    EXPECT_EQ(Utils::getRandom(3, 7), 7);
    EXPECT_EQ(Utils::getRandom(3, 7), 3);
    EXPECT_EQ(Utils::getRandom(-3, 3), 0);
    EXPECT_EQ(Utils::getRandom(5, 5), 5);
    EXPECT_EQ(Utils::getRandom(4), 4);
    // This range holds 2^32 values, a count that would wrap to 0 in 32 bits.
    EXPECT_EQ(Utils::getRandom(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(Utils::getRandom01(), 1);
    EXPECT_FALSE(Utils::getRandomBool());
    EXPECT_EQ(random.drawn, 8u);
}

TEST(Utils, ShufflingSwapsFromTheBackWithADrawForEachElement) {
    // 5 % 4 swaps places 3 and 1 (adcb), 3 % 3 swaps 2 and 0 (cdab), 0 % 2 swaps 1 and 0 (dcab).
    // The 7 moves nothing but is still drawn; the empty string draws nothing.
    const ScriptedRandom& random = script({5, 3, 0, 7});
    std::string letters = "abcd";
    Utils::shuffleArr(letters);
    EXPECT_EQ(letters, "dcab");
    std::string none;
    Utils::shuffleArr(none);
    EXPECT_EQ(random.drawn, 4u);
}

TEST(Utils, ColoursBlendByTruncating) {
    const Color from{10, 200, 0};
    const Color to{110, 100, 255};
    EXPECT_EQ(Utils::getColorToColorByRate(from, to, 0.5f), (Color{60, 150, 127}));
    EXPECT_EQ(Utils::getColorToColorByRate(from, to, 2), to);
    // A rate above 1 stops at the target, but a negative one runs on and the channels wrap modulo
    // 256: 10 - 100 is -90, kept as 166.
    EXPECT_EQ(Utils::getColorToColorByRate(from, to, -1), (Color{166, 44, 1}));
    EXPECT_EQ(Utils::getColor(from, to, -1), from);
    EXPECT_EQ(Utils::getColorRate(to, 0.5f), (Color{55, 50, 127}));
}

TEST(Utils, AnimationsNameTheirFramesByFormat) {
    TestGame game;
    const auto names = [](const Animation* animation) {
        std::vector<std::string> found;
        for (const SpriteFrame* frame : animation->getFrames()) found.push_back(frame ? frame->name : "none");
        return found;
    };
    constexpr char kFormat[] = "game_player_%02d_keep_01.png";
    EXPECT_THAT(names(Utils::createAnimation(kFormat, 2)),
                ElementsAre("game_player_01_keep_01.png", "game_player_02_keep_01.png"));

    Array* numbers = Array::create();
    numbers->add(Integer::create(3));
    // The String yields no frame, so only number 3 comes before the two states.
    numbers->add(String::create("2"));
    Animation* animation = Utils::createAnimation(kFormat, numbers);
    const std::string states[] = {"d", "u"};
    Utils::setAnimationWithSpriteFrame(animation, "cmm_btn_start_%s.png", states);
    EXPECT_THAT(names(animation),
                ElementsAre("game_player_03_keep_01.png", "cmm_btn_start_d.png", "cmm_btn_start_u.png"));
}

TEST(Utils, AnglesRunAnticlockwiseFromZeroToBelowAFullTurn) {
    for (const auto& [point, degrees] :
         {std::pair{Vec2{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{1, -1}, 315}}) {
        EXPECT_FLOAT_EQ(Utils::getRotationByPoint(point + Vec2{5, 5}, {5, 5}), degrees);
    }
    // So small a negative angle plus 360 rounds to exactly 360 in a float, which the range
    // excludes.
    EXPECT_LT(Utils::getRotationByPoint({1, -1e-20f}, {}), 360);
    EXPECT_LT((Utils::getCoordinateRotation({2, 1}, 90) - Vec2{-1, 2}).length(), 1e-5);
}

TEST(Utils, Texts) {
    EXPECT_EQ(Utils::strReplace("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(Utils::strReplace("げんかい突破", "げんかい", ""), "突破");
    // Each character of the separator splits by itself, and empty pieces are dropped.
    EXPECT_THAT(Utils::strSplit(",a,,b c,", ", "), ElementsAre("a", "b", "c"));
    EXPECT_THAT(Utils::strSplit("a b", ""), ElementsAre("a b"));
    EXPECT_THAT(Utils::strSplit("", ","), IsEmpty());
    EXPECT_EQ(Utils::strHalfToFull("Lv.1090"), "Lv.１０９０");
    for (const auto& [lead, size] : {std::pair{0x7F, 1}, {0x80, 2}, {0xDF, 2}, {0xE0, 3}, {0xEF, 3}, {0xF0, 4}}) {
        EXPECT_EQ(Utils::strCharSize(lead), size);
    }
}

TEST(Utils, TimeIsThePlatformsClockInSeconds) {
    const auto clock = std::make_shared<ManualClock>(1000);
    platform().clock = clock;
    clock->advance(2.25);
    EXPECT_DOUBLE_EQ(Utils::getTimeNow(), 1002.25);
    // The pairs are seconds and microseconds: 10.0001 - 9.0009.
    EXPECT_DOUBLE_EQ(Utils::getTimeSub({10, 100}, {9, 900}), 0.9992);
}

TEST(Utils, LengthsFollowTheirSettings) {
    EXPECT_EQ(Utils::dotToPixel(Utils::tileToPixel(1)), 32);
    Utils::setPixelPerDot(2);
    Utils::setPixelPerTile(16);
    EXPECT_EQ(Utils::pixelToTile(Utils::pixelToDot({64, 32})), (Vec2{2, 1}));
}

}  // namespace
