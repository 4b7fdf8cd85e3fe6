#pragma once

#include <sys/time.h>

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class Animation;
class Array;
}  // namespace engine

class DirectionData;

/// The game's toolbox.
class Utils {
public:
    Utils() = delete;

    // The screen and the device.
    static engine::Size getScreenSize();
    static engine::Vec2 getCenterPos();
    static float getScale();
    static bool isJapanese();

    // Chance. Each call draws exactly one number, and both bounds are included.
    static int getRandom(int min, int max);
    static int getRandom(int max) { return getRandom(0, max); }
    static int getRandom01() { return getRandom(1); }
    static bool getRandomBool() { return getRandom01() != 0; }
    /// Draws once for each element.
    template <class List>
    static void shuffleArr(List& list) {
        for (auto last = static_cast<int>(std::size(list)) - 1; last >= 0; --last) {
            std::swap(list[getRandom(last)], list[last]);
        }
    }

    // Colours. A rate above 1 counts as 1.
    /// A rate below 0 goes on past `from`, and wraps around.
    static engine::Color getColorToColorByRate(engine::Color from, engine::Color to, float rate);
    static engine::Color getColor(engine::Color from, engine::Color to, float rate);
    static engine::Color getColorRate(engine::Color color, float rate);

    // Animations from a printf format for the frames' names. The caller sets the pace.
    /// The frames numbered 1 to `count`.
    static engine::Animation* createAnimation(std::string_view format, int count);
    /// A frame for each Integer in the array.
    static engine::Animation* createAnimation(std::string_view format, const engine::Array* numbers);
    static void setAnimationWithSpriteFrame(engine::Animation* animation, std::string_view format,
                                            std::span<const std::string> names);

    // Angles, in degrees anticlockwise from the x axis.
    /// The direction from `q` to `p`, from 0 up to 360.
    static float getRotationByPoint(engine::Vec2 p, engine::Vec2 q);
    static engine::Vec2 getCoordinateRotation(engine::Vec2 point, float degrees);
    static DirectionData* getDirectionWithBox(engine::Vec2 p, engine::Vec2 q, engine::Size box, float margin);

    // Texts.
    static std::string strReplace(std::string text, std::string_view from, std::string_view to);
    /// Cuts at every byte that is among the delimiters, and drops empty pieces.
    static std::vector<std::string> strSplit(std::string_view text, std::string_view delimiters);
    /// Makes the digits full-width.
    static std::string strHalfToFull(std::string text);
    /// The length of the UTF-8 sequence that this byte begins.
    static int strCharSize(unsigned char lead);

    // Calendar time, in seconds.
    static void setNowTime(timeval* out);
    static double getTimeNow();
    static double getTime(timeval time) { return getTimeSub(time, {}); }
    static double getTimeSub(timeval a, timeval b);

    // Lengths. The world is measured in dots and drawn so many design pixels to the dot; a tile is so many dots.
    // In the two tile conversions, "pixel" means the world's own pixel: the dot.
    static float getPixelPerDot() { return _pixelPerDot; }
    static void setPixelPerDot(float pixels) { _pixelPerDot = pixels; }
    static float getPixelPerTile() { return _pixelPerTile; }
    static void setPixelPerTile(float dots) { _pixelPerTile = dots; }
    static float dotToPixel(float dots) { return dots * _pixelPerDot; }
    static float pixelToDot(float pixels) { return pixels / _pixelPerDot; }
    static float tileToPixel(float tiles) { return tiles * _pixelPerTile; }
    static float pixelToTile(float dots) { return dots / _pixelPerTile; }
    static engine::Vec2 dotToPixel(engine::Vec2 dots) { return dots * _pixelPerDot; }
    static engine::Vec2 pixelToDot(engine::Vec2 pixels) { return pixels / _pixelPerDot; }
    static engine::Vec2 tileToPixel(engine::Vec2 tiles) { return tiles * _pixelPerTile; }
    static engine::Vec2 pixelToTile(engine::Vec2 dots) { return dots / _pixelPerTile; }

private:
    static inline float _pixelPerDot = 4;
    static inline float _pixelPerTile = 8;
};
