#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Animation;

/// The timed actions. Durations are in seconds and come first:
///
///     sprite->runAction(act::sequence({act::delay(1), act::fadeOut(0.2f), act::removeSelf()}));
namespace act {

// Moves add up: two at once, or a move and a setPosition, each contribute their share.
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
/// A cubic curve whose points are all offsets from where it starts.
ActionPtr bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);
ActionPtr rotateBy(float seconds, float degrees);
/// Turns the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);

ActionPtr fadeTo(float seconds, std::uint8_t opacity);
/// From clear to solid, whatever the opacity was.
ActionPtr fadeIn(float seconds);
/// From solid to clear, whatever the opacity was.
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color color);
/// Hidden for the first half of each blink and shown for the second; ends as visible as it began.
ActionPtr blink(float seconds, int blinks);
/// Shows the animation's frames on a sprite, once through.
ActionPtr animate(const Animation* animation);

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> callback);
/// Hands the callback the node that runs the action.
ActionPtr callWithNode(std::function<void(Node*)> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

/// One after another. Time left over from a step goes to the next, so no step is skipped however long a frame is.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// All at once, until the longest ends.
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, std::uint32_t times);
ActionPtr repeatForever(ActionPtr action);

// Easings bend an action's time. A rate of 1 is even; a higher one bends more.
ActionPtr easeIn(ActionPtr action, float rate);
ActionPtr easeOut(ActionPtr action, float rate);
ActionPtr easeInOut(ActionPtr action, float rate);
ActionPtr easeSineIn(ActionPtr action);
ActionPtr easeSineOut(ActionPtr action);
ActionPtr easeSineInOut(ActionPtr action);
ActionPtr easeExponentialIn(ActionPtr action);
ActionPtr easeExponentialOut(ActionPtr action);

}  // namespace act
}  // namespace engine
