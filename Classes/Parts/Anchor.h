#pragma once

#include "engine/core/Geometry.h"

/// Which point of a node's box lies at its position.
namespace Anchor {
inline constexpr engine::Vec2 kBottomLeft{0, 0};
inline constexpr engine::Vec2 kBottom{0.5f, 0};
inline constexpr engine::Vec2 kBottomRight{1, 0};
inline constexpr engine::Vec2 kLeft{0, 0.5f};
inline constexpr engine::Vec2 kCenter{0.5f, 0.5f};
inline constexpr engine::Vec2 kRight{1, 0.5f};
inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kTop{0.5f, 1};
inline constexpr engine::Vec2 kTopRight{1, 1};
}  // namespace Anchor
