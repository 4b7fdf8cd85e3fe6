#pragma once

// What the stories' scripts say most often about places and pictures.

#include <string_view>

#include "Classes/Parts/Anchor.h"
#include "Classes/Utils/Utils.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

/// A place in the world, in dots, from so many tiles along and above the ground line.
inline engine::Vec2 tile(float x, float y = 0) {
    return Utils::tileToPixel(engine::Vec2{x, y});
}

/// The middle of a node's bottom edge, in its parent's space.
inline engine::Vec2 footOf(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    return {box.midX(), box.minY()};
}

/// A sprite with its anchor at `position`.
engine::Sprite* pictureAt(std::string_view frame, engine::Vec2 position, engine::Vec2 anchor = Anchor::kCenter);
/// The same for a picture in dots whose parent is in design pixels.
engine::Sprite* enlargedPictureAt(std::string_view frame, engine::Vec2 position, engine::Vec2 anchor = Anchor::kCenter);

/// Shows the frames numbered 1 and 2 by turns, without end.
engine::ActionPtr alternate(std::string_view frameFormat, float secondsPerFrame);
/// The action, after a wait.
engine::ActionPtr after(float seconds, engine::ActionPtr action);
/// Shows the node clear, waits, and fades it in.
void fadeInAfter(engine::Node* node, float wait, float seconds, std::uint8_t opacity = 255);
