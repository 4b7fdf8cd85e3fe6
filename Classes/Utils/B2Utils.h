/*
 * Converts lengths, points and angles between screen and physics at 32 pixels to the metre, so 64
 * pixels become 2 metres and back.
 */
#pragma once

#include <box2d/b2_math.h>

#include <numbers>

#include "engine/core/Geometry.h"

/// Conversions between the screen's units and the physics world's.
class B2Utils {
public:
    // There is nothing to instantiate, as the members are static.
    B2Utils() = delete;

    /// Design pixels per metre.
    static constexpr float getRatio() { return 32; }
    static constexpr float toMeter(float pixels) { return pixels / getRatio(); }
    static constexpr float toPixel(float metres) { return metres * getRatio(); }
    static b2Vec2 toMeters(engine::Vec2 point) { return {toMeter(point.x), toMeter(point.y)}; }
    static engine::Vec2 toPixels(b2Vec2 vector) { return {toPixel(vector.x), toPixel(vector.y)}; }

    // Computed in double and narrowed to float at the end.
    static constexpr float toRadian(float degrees) { return static_cast<float>(degrees * std::numbers::pi / 180); }
    static constexpr float toDegrees(float radians) { return static_cast<float>(radians * 180.0 / std::numbers::pi); }
};
