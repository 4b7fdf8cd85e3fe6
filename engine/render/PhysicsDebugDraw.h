#pragma once

#include <box2d/b2_draw.h>

#include "engine/core/Geometry.h"

class b2World;

namespace engine {

class Renderer;

/// Shows a Box2D world's shapes and joints as outlines and translucent fills.
class PhysicsDebugDraw final : public b2Draw {
public:
    explicit PhysicsDebugDraw(float pointsPerMetre) : _pointsPerMetre(pointsPerMetre) {}

    /// Draws a world that has this as its debug drawer.
    void draw(b2World& world, Renderer& renderer, const Transform& toScreen);

private:
    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;

    Vec2 onScreen(b2Vec2 metres) const { return _toScreen.apply(Vec2{metres.x, metres.y} * _pointsPerMetre); }

    float _pointsPerMetre;
    Renderer* _renderer = nullptr;
    Transform _toScreen;
};

}  // namespace engine
