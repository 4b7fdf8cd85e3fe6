/*
 * Computes lengths, bounding boxes and inverse maps from the values passed in, with no shared
 * state.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::hypot(x, y);
}

Rect Transform::boundsOf(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Only negative parts move the low corner: with corner.x 10, across.x -4 and up.x 1, x is 6
    // and the width 5.
    return {{corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
             corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f)},
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes above: the old origin must map back to zero.
    result.origin = -result.applyToOffset(origin);
    return result;
}

}  // namespace engine
