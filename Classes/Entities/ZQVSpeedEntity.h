/*
 * Keeps one sample of a time and a position, given at creation or through the setters; no speed is
 * worked out here, so whoever holds two samples has to divide the distance by the time difference.
 */
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

/// Where something was and when; two of these give a speed.
class ZQVSpeedEntity : public engine::Ref {
public:
    static ZQVSpeedEntity* create(float time = 0, engine::Vec2 position = {}) {
        return engine::make<ZQVSpeedEntity>(time, position);
    }

    bool init(float time = 0, engine::Vec2 position = {}) {
        _time = time;
        _position = position;
        return true;
    }

    float getTime() const { return _time; }
    void setTime(float value) { _time = value; }
    engine::Vec2 getPosition() const { return _position; }
    void setPosition(engine::Vec2 value) { _position = value; }

private:
    float _time = 0;
    engine::Vec2 _position;
};
