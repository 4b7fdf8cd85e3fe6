/*
 * Draws Box2D's debug shapes as quads through the engine's renderer. draw stores the renderer and
 * the transform, then world.DebugDraw calls back into the Draw methods, which need both. Outlines
 * of polygons and circles all end up in DrawSegment.
 */
#include "engine/render/PhysicsDebugDraw.h"

#include <box2d/b2_world.h>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kCircleCorners = 24;
constexpr float kLineWidth = 1;      // design pixels
constexpr float kAxisLength = 0.4f;  // metres

Rgba toRgba(const b2Color& color, float opacity = 1) {
    // Channels must lie from 0 to 1. The fraction is cut off, so 0.5 gives 127.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255); };
    return {{byte(color.r), byte(color.g), byte(color.b)}, byte(color.a * opacity)};
}

std::array<b2Vec2, kCircleCorners> circle(b2Vec2 center, float radius) {
    std::array<b2Vec2, kCircleCorners> corners;
    for (int i = 0; i < kCircleCorners; ++i) {
        // Corners are 15 degrees apart, starting on the x axis; corner 6 is a quarter turn on.
        corners[i] = center + radius * b2Rot(2 * b2_pi * static_cast<float>(i) / kCircleCorners).GetXAxis();
    }
    return corners;
}

}  // namespace

void PhysicsDebugDraw::draw(b2World& world, Renderer& renderer, const Transform& toScreen) {
    _renderer = &renderer;
    _toScreen = toScreen;
    world.DebugDraw();
}

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    // The remainder closes the outline: with four vertices, the last segment runs from 3 to 0.
    for (int32 i = 0; i < count; ++i) DrawSegment(vertices[i], vertices[(i + 1) % count], color);
}

void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    const Vec2 hub = onScreen(vertices[0]);
    for (int32 i = 1; i + 1 < count; ++i) {
        // Fans out from the first vertex, which works because Box2D's polygons are convex. Naming
        // the hub twice makes each quad a triangle; four vertices give 0-1-2 and 0-2-3.
        _renderer->fillQuad({hub, onScreen(vertices[i]), onScreen(vertices[i + 1]), hub}, toRgba(color, 0.5f));
    }
    DrawPolygon(vertices, count, color);
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    DrawPolygon(circle(center, radius).data(), kCircleCorners, color);
}

void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    DrawSolidPolygon(circle(center, radius).data(), kCircleCorners, color);
    DrawSegment(center, center + radius * axis, color);
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    const Vec2 start = onScreen(from);
    const Vec2 end = onScreen(to);
    const Vec2 along = end - start;
    // A segment without length has no direction and would divide by zero below.
    if (along == Vec2{}) return;
    // At right angles to the line and half its width long: along (10, 0) gives side (0, 0.5).
    const Vec2 side = Vec2{-along.y, along.x} * (kLineWidth / 2 / along.length());
    _renderer->fillQuad({start - side, end - side, end + side, start + side}, toRgba(color));
}

void PhysicsDebugDraw::DrawTransform(const b2Transform& transform) {
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetYAxis(), {0, 1, 0});
}

void PhysicsDebugDraw::DrawPoint(const b2Vec2& point, float size, const b2Color& color) {
    // The size is applied after the transform, so a point does not grow with the zoom.
    _renderer->fillRect({onScreen(point) - Vec2{size, size} / 2, {size, size}}, {}, toRgba(color));
}

}  // namespace engine
