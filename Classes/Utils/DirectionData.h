#pragma once

#include "engine/core/Ref.h"

/// An angle, sorted against the diagonals of a box: which side it points at, and whether it is near a corner.
class DirectionData final : public engine::Ref {
public:
    enum Direction { kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };
    enum ObDirection { kNone = 0, kUpperRight = 1, kUpperLeft = 2, kLowerRight = 3, kLowerLeft = 4 };

    /// Angles are degrees anticlockwise from the x axis. `margin` is how far a corner's zone reaches to either side,
    /// and `diagonalRate` the box's height over its width.
    static DirectionData* create(float rotation, float margin, float diagonalRate) {
        return engine::make<DirectionData>(rotation, margin, diagonalRate);
    }
    bool init(float rotation, float margin, float diagonalRate);

    Direction getDirection() const { return _direction; }
    ObDirection getObDirection() const { return _obDirection; }
    float getRotation() const { return _rotation; }
    float getRotationMargin() const { return _rotationMargin; }
    float getDiagonalRate() const { return _diagonalRate; }

private:
    Direction _direction = kUp;
    ObDirection _obDirection = kNone;
    float _rotation = 0;
    float _rotationMargin = 0;
    float _diagonalRate = 0;
};
