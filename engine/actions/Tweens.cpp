// The actions that change one thing about a node.

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

/// An action made of two functions: `start(node)` gives what must be remembered from the beginning, and
/// `apply(node, remembered, progress)` shows a progress from 0 to 1.
template <class Start, class Apply>
class Tween final : public Action {
public:
    Tween(float seconds, Start start, Apply apply)
        : Action(seconds), _start(std::move(start)), _apply(std::move(apply)) {}

    // Runs again for each lap of a repeat, so a repeated `moveBy` sets out from where the last lap
    // ended.
    void begin(Node& node) override { _remembered = std::invoke(_start, node); }
    void seek(Node& node, double time, const Task& /*run*/) override {
        // A tween without duration goes straight to progress 1, which is how `call` and its kin do
        // their work in a single seek. `_remembered` is passed as it is, not as a copy, so
        // `_apply` may update it between frames, as `travel` does.
        _apply(node, _remembered, getDuration() > 0 ? static_cast<float>(time / getDuration()) : 1.0f);
    }

private:
    Start _start;
    Apply _apply;
    // Holds a default value until `begin`, so whatever `start` returns must be default
    // constructible.
    std::invoke_result_t<Start, Node&> _remembered{};
};

template <class Start, class Apply>
ActionPtr tween(float seconds, Start start, Apply apply) {
    return ActionPtr::adopt(new Tween<Start, Apply>(seconds, std::move(start), std::move(apply)));
}

/// A tween with nothing to remember.
template <class Apply>
ActionPtr tween(float seconds, Apply apply) {
    // The 0 is a placeholder that the wrapped function never sees.
    return tween(
        seconds, [](Node&) { return 0; }, [apply = std::move(apply)](Node& node, int, float t) { apply(node, t); });
}

/// Moves to `endOf(start)`, off the straight line by `detour(progress)`. The path shifts along with any other move.
template <class EndOf, class Detour>
ActionPtr travel(float seconds, EndOf endOf, Detour detour) {
    struct Path {
        Vec2 start, end, last;
    };
    const auto start = [endOf](Node& node) {
        return Path{node.getPosition(), endOf(node.getPosition()), node.getPosition()};
    };
    return tween(seconds, start, [detour](Node& node, Path& path, float t) {
        // Whatever moved the node since the last frame shows up as drift and shifts the whole
        // path. Say a move from 0 to 100 has reached 50 and something else pushes the node to 60:
        // the path becomes 10 to 110, and the node ends at 110 with both shares counted.
        const Vec2 drift = node.getPosition() - path.last;
        path.start += drift;
        path.end += drift;
        path.last = Vec2{std::lerp(path.start.x, path.end.x, t), std::lerp(path.start.y, path.end.y, t)} + detour(t);
        node.setPosition(path.last);
    });
}

auto by(Vec2 offset) {
    return [offset](Vec2 start) { return start + offset; };
}

// Fixes the end only as the path begins. Drift moves it afterwards, so `moveTo` ends off its
// target by whatever other moves add.
auto to(Vec2 position) {
    return [position](Vec2) { return position; };
}

constexpr auto kStraight = [](float) { return Vec2{}; };

auto arcs(float height, int count) {
    return [height, count](float t) {
        const float phase = std::fmod(t * static_cast<float>(count), 1.0f);
        return Vec2{0, 4 * height * phase * (1 - phase)};
    };
}

// The cast drops the fraction: halfway from 0 to 255 gives 127. Progress must stay within 0 and 1,
// or the result could leave the range of a byte.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lerp(static_cast<float>(from), static_cast<float>(to), t));
}

}  // namespace

ActionPtr moveBy(float seconds, Vec2 offset) {
    return travel(seconds, by(offset), kStraight);
}

ActionPtr moveTo(float seconds, Vec2 position) {
    return travel(seconds, to(position), kStraight);
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return travel(seconds, by(offset), arcs(height, jumps));
}

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return travel(seconds, to(position), arcs(height, jumps));
}

ActionPtr bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(seconds, by(end), [=](float t) {
        const float u = 1 - t;
        // `travel` already adds `end * t` along the straight line, so that share is taken off
        // here: t + (t * t * t - t) leaves t * t * t, the end point's weight in a cubic curve. The
        // start needs no term, as the offsets count from it.
        return control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t - t);
    });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
    const auto start = [](Node& node) { return Vec2{node.getScaleX(), node.getScaleY()}; };
    return tween(seconds, start, [scaleX, scaleY](Node& node, Vec2 from, float t) {
        node.setScaleX(std::lerp(from.x, scaleX, t));
        node.setScaleY(std::lerp(from.y, scaleY, t));
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, &Node::getRotation,
                 [degrees](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, &Node::getRotation, [degrees](Node& node, float from, float t) {
        // The remainder lies between -180 and 180, which picks the shorter way. From 350 to 10 it
        // is 20, so the node starts at -10, the same angle as 350, and turns up to 10. It ends on
        // exactly `degrees`.
        node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - t));
    });
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, &Node::getOpacity,
                 [opacity](Node& node, std::uint8_t from, float t) { node.setOpacity(mix(from, opacity, t)); });
}

ActionPtr fadeIn(float seconds) {
    return tween(seconds, [](Node& node, float t) { node.setOpacity(mix(0, 255, t)); });
}

ActionPtr fadeOut(float seconds) {
    return tween(seconds, [](Node& node, float t) { node.setOpacity(mix(255, 0, t)); });
}

ActionPtr tintTo(float seconds, Color color) {
    return tween(seconds, &Node::getColor, [color](Node& node, Color from, float t) {
        node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
    });
}

ActionPtr blink(float seconds, int blinks) {
    return tween(seconds, &Node::isVisible, [blinks](Node& node, bool wasVisible, float t) {
        // With 2 blinks the node is hidden up to progress 0.25, shown until 0.5, and so on. The
        // last seek restores what `begin` saw, so a hidden node ends hidden.
        node.setVisible(t < 1 ? std::fmod(t * static_cast<float>(blinks), 1.0f) > 0.5f : wasVisible);
    });
}

ActionPtr animate(const Animation* animation) {
    // The animation is read right here, not when the action runs, so it must not be null.
    const auto count = static_cast<float>(animation->getFrames().size());
    // On a node that is no sprite the cast gives null; the action then takes its time but shows
    // nothing.
    const auto start = [](Node& node) { return dynamic_cast<Sprite*>(&node); };
    return tween(animation->getDelayPerFrame() * count, start,
                 [frames = animation->getFrames(), count](Node&, Sprite* sprite, float t) {
                     if (!sprite || frames.empty()) return;
                     // With 4 frames, progress 0.5 gives index 2. Progress 1 gives 4, one past the
                     // end, hence the limit.
                     sprite->setFrame(frames[std::min(static_cast<std::size_t>(t * count), frames.size() - 1)]);
                 });
}

ActionPtr delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

ActionPtr call(std::function<void()> callback) {
    // Being 0 s long, it ends with its first seek, so the callback runs once for each `begin`. It
    // waits for that seek and does not run inside `begin`.
    return tween(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

ActionPtr callWithNode(std::function<void(Node*)> callback) {
    return tween(0, [callback = std::move(callback)](Node& node, float) { callback(&node); });
}

ActionPtr show() {
    return callWithNode([](Node* node) { node->setVisible(true); });
}

ActionPtr hide() {
    return callWithNode([](Node* node) { node->setVisible(false); });
}

ActionPtr removeSelf() {
    // The scheduler holds a reference to the node for the length of a step, so the node outlives
    // its own removal until the step is done.
    return callWithNode(&Node::removeFromParent);
}

}  // namespace engine::act
