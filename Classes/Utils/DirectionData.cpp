/*
 * Sorts one angle twice by the slope of a box's diagonal, first into exactly one side and then
 * into at most one corner zone.
 */
#include "Classes/Utils/DirectionData.h"

#include "Classes/Utils/Utils.h"
#include "engine/core/Log.h"

bool DirectionData::init(float rotation, float margin, float diagonalRate) {
    _rotation = rotation;
    _rotationMargin = margin;
    _diagonalRate = diagonalRate;

    const float diagonal = Utils::getRotationByPoint({1, diagonalRate}, {});
    // The lower end counts and the upper does not, so for a square 45 is up, 135 left and 315
    // right.
    const auto isBetween = [rotation](float from, float upTo) { return from <= rotation && rotation < upTo; };
    _direction = isBetween(diagonal, 180 - diagonal)         ? kUp
                 : isBetween(180 - diagonal, 180 + diagonal) ? kLeft
                 : isBetween(180 + diagonal, 360 - diagonal) ? kDown
                                                             : kRight;

    const struct {
        ObDirection zone;
        float angle;
        const char* name;
    } corners[] = {
        {kUpperRight, diagonal, "右上"},
        {kUpperLeft, 180 - diagonal, "左上"},
        {kLowerRight, 360 - diagonal, "右下"},
        {kLowerLeft, 180 + diagonal, "左下"},
    };
    for (const auto& corner : corners) {
        // With a wide margin the zones overlap and the first match wins: for a square and margin
        // 50, an angle of 90 is upper right.
        if (corner.angle - margin <= rotation && rotation <= corner.angle + margin) {
            _obDirection = corner.zone;
            engine::log(corner.name);
            break;
        }
    }
    return true;
}
