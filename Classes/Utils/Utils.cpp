/*
 * Gathers small static helpers for the screen, chance, colours, animations, angles, texts and
 * time. Most are pure calculations; the rest ask the director or the platform for the window,
 * language, random numbers or clock. Several build on one another: the colour helpers all end in
 * getColorToColorByRate, and getDirectionWithBox feeds getRotationByPoint into DirectionData.
 */
#include "Classes/Utils/Utils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Classes/Utils/DirectionData.h"
#include "engine/core/Format.h"
#include "engine/core/Values.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr float kRadiansPerDegree = 0.017453292f;

}  // namespace

Size Utils::getScreenSize() {
    return Director::instance().getWinSize();
}

Vec2 Utils::getCenterPos() {
    return Rect{{}, getScreenSize()}.center();
}

float Utils::getScale() {
    return Director::instance().getContentScaleFactor() * 0.5f;
}

bool Utils::isJapanese() {
    return platform().language == "ja";
}

int Utils::getRandom(int min, int max) {
    // Counted in 64 bits, because the span from the lowest to the highest int does not fit an int.
    // Bounds in the wrong order leave one choice, which gives min. For 2 to 5 there are 4 choices,
    // and a draw of 10 gives 2 + 10 % 4 = 4.
    const std::int64_t choices = std::max<std::int64_t>(std::int64_t{max} - min + 1, 1);
    return static_cast<int>(min + platform().random->next() % choices);
}

Color Utils::getColorToColorByRate(Color from, Color to, float rate) {
    const auto mix = [rate = std::min(rate, 1.0f)](float a, float b) {
        // With a rate of -1.5 from 100 to 200 the channel is -50, which the byte below turns into
        // 206.
        const float channel = std::fmod(a + rate * (b - a), 256.0f);
        // The step through int makes a negative channel wrap, as a float outside the byte's range
        // has no defined conversion. Not-a-number has none either and becomes 0.
        return static_cast<std::uint8_t>(std::isnan(channel) ? 0 : static_cast<int>(channel));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

// Stops at from for rates below 0, where getColorToColorByRate would wrap around.
Color Utils::getColor(Color from, Color to, float rate) {
    return getColorToColorByRate(from, to, std::max(rate, 0.0f));
}

Color Utils::getColorRate(Color color, float rate) {
    return getColorToColorByRate(kBlack, color, rate);
}

Animation* Utils::createAnimation(std::string_view format, int count) {
    Animation* animation = Animation::create();
    for (int number = 1; number <= count; ++number) animation->addFrame(engine::format(format, number));
    return animation;
}

Animation* Utils::createAnimation(std::string_view format, const Array* numbers) {
    Animation* animation = Animation::create();
    // Items that are not an Integer are passed over without a frame.
    for (const Ref* item : numbers->items()) {
        if (const auto* number = dynamic_cast<const Integer*>(item)) {
            animation->addFrame(engine::format(format, number->getValue()));
        }
    }
    return animation;
}

void Utils::setAnimationWithSpriteFrame(Animation* animation, std::string_view format,
                                        std::span<const std::string> names) {
    for (const std::string& name : names) animation->addFrame(engine::format(format, name));
}

float Utils::getRotationByPoint(Vec2 p, Vec2 q) {
    const double degrees = std::atan2(double{p.y - q.y}, double{p.x - q.x}) * 180 / std::numbers::pi;
    // Straight down is -90 from atan2 and becomes 270. A tiny negative angle plus 360 can round to
    // 360 as a float, and fmod brings that back to 0.
    return std::fmod(static_cast<float>(degrees < 0 ? degrees + 360 : degrees), 360.0f);
}

Vec2 Utils::getCoordinateRotation(Vec2 point, float degrees) {
    const float cos = std::cos(degrees * kRadiansPerDegree);
    const float sin = std::sin(degrees * kRadiansPerDegree);
    return {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
}

DirectionData* Utils::getDirectionWithBox(Vec2 p, Vec2 q, Size box, float margin) {
    return DirectionData::create(getRotationByPoint(p, q), margin, box.height / box.width);
}

std::string Utils::strReplace(std::string text, std::string_view from, std::string_view to) {
    // An empty search text is found at every position, so the loop would never end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so replacing a with aa does not meet its own
    // result.
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<std::string> Utils::strSplit(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    for (std::size_t start = text.find_first_not_of(delimiters); start != text.npos;) {
        const std::size_t end = text.find_first_of(delimiters, start);
        // For the last piece end is npos; substr then stops at the end of the text, and the next
        // search finds nothing.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

std::string Utils::strHalfToFull(std::string text) {
    constexpr const char* kFullWidth[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    for (int digit = 0; digit < 10; ++digit)
        text = strReplace(std::move(text), std::to_string(digit), kFullWidth[digit]);
    return text;
}

// Expects a first byte: a continuation byte such as 0x80 would count as 2.
int Utils::strCharSize(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

void Utils::setNowTime(timeval* out) {
    const std::int64_t now = platform().clock->wallMicroseconds();
    *out = {now / kMicrosecondsPerSecond, now % kMicrosecondsPerSecond};
}

double Utils::getTimeNow() {
    timeval now{};
    setNowTime(&now);
    return getTime(now);
}

double Utils::getTimeSub(timeval a, timeval b) {
    // The second term may be negative: 5 s 100000 less 3 s 900000 is 2 - 0.8 = 1.2.
    return static_cast<double>(a.tv_sec - b.tv_sec) +
           static_cast<double>(a.tv_usec - b.tv_usec) / kMicrosecondsPerSecond;
}
