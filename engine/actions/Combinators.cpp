// The actions that are made of other actions.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"

namespace engine::act {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr double kPi = std::numbers::pi;

double sumOfDurations(const std::vector<ActionPtr>& actions) {
    double sum = 0;
    for (const Action* action : actions) sum += action->getDuration();
    return sum;
}

double longestDuration(const std::vector<ActionPtr>& actions) {
    double longest = 0;
    for (const Action* action : actions) longest = std::max(longest, action->getDuration());
    return longest;
}

/// Takes an action as far as `time` or to its end, whichever comes first. True when it has ended.
bool advance(Action& action, Node& node, double time, const Task& run) {
    // The last seek gets the exact duration, even if the clock is a hair short or far past.
    // Because of that hair, a step of 1 s may end at 0.999995, and the next would then start at
    // -0.000005; that is raised to 0.
    const bool ends = hasReached(time, action.getDuration());
    action.seek(node, ends ? action.getDuration() : std::max(time, 0.0), run);
    return ends;
}

/// Steps one after another, for a number of laps.
class Sequence final : public Action {
public:
    // Infinity times a duration of 0 is not a number, so endless laps skip the product. The base
    // class reads `steps` before they are moved, and the last two members read `_steps`, so
    // `_steps` must stay declared before them. An empty list gets no laps, which keeps `begin` and
    // `seek` from indexing it.
    Sequence(std::vector<ActionPtr> steps, double laps)
        : Action(laps == kForever ? kForever : sumOfDurations(steps) * laps),
          _steps(std::move(steps)),
          _laps(_steps.empty() ? 0 : laps),
          _isSpinning(laps == kForever && sumOfDurations(_steps) == 0) {}

    // Only the first step begins here. The others begin in `seek` when their turn comes, so that
    // each notes where its predecessor left the node.
    void begin(Node& node) override {
        _lap = 0;
        _index = 0;
        _stepStart = 0;
        _hasStepBegun = _laps > 0;
        if (_hasStepBegun) _steps.front()->begin(node);
    }

    void seek(Node& node, double time, const Task& run) override {
        // With steps of 1 s and 2 s, a seek to 1.5 takes the first to its end at 1, begins the
        // second and seeks that to 0.5. The run is asked before each step, since a callback may
        // have stopped it.
        while (_lap < _laps && run.isRunning()) {
            Action& step = *_steps[_index];
            if (!std::exchange(_hasStepBegun, true)) step.begin(node);
            if (!advance(step, node, time - _stepStart, run)) return;

            // Grows by the step's duration and not by the time reached, so what is left over
            // passes on and laps do not drift.
            _stepStart += step.getDuration();
            _hasStepBegun = false;
            if (++_index < _steps.size()) continue;
            _index = 0;
            ++_lap;
            // Without this, endless laps that take no time would never leave the loop.
            if (_isSpinning) return;
        }
    }

private:
    std::vector<ActionPtr> _steps;
    double _laps;
    bool _isSpinning;  ///< Endless laps that take no time: one a frame.
    // A double, so that it compares with an infinite `_laps`.
    double _lap = 0;
    std::size_t _index = 0;
    // Counted from `begin` across all laps, like the time that `seek` is given.
    double _stepStart = 0;
    bool _hasStepBegun = false;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts)
        : Action(longestDuration(parts)), _parts(std::move(parts)), _hasEnded(_parts.size()) {}

    void begin(Node& node) override {
        _hasEnded.assign(_parts.size(), false);
        for (Action* part : _parts) part->begin(node);
    }

    void seek(Node& node, double time, const Task& run) override {
        for (std::size_t i = 0; i < _parts.size() && run.isRunning(); ++i) {
            // A part that has ended is left alone; otherwise a short callback would run again each
            // frame until the longest part ends.
            if (!_hasEnded[i]) _hasEnded[i] = advance(*_parts[i], node, time, run);
        }
    }

private:
    std::vector<ActionPtr> _parts;
    std::vector<bool> _hasEnded;
};

class Ease final : public Action {
public:
    /// Maps an even progress from 0 to 1 onto a bent one.
    using Curve = std::function<double(double)>;

    Ease(ActionPtr inner, Curve curve)
        : Action(inner->getDuration()), _inner(std::move(inner)), _curve(std::move(curve)) {}

    void begin(Node& node) override { _inner->begin(node); }
    void seek(Node& node, double time, const Task& run) override {
        const double duration = getDuration();
        // The end bypasses the curve: this avoids dividing by a duration of 0, and lets the inner
        // action finish exactly even if the curve stops short of 1. The curve must not fall,
        // because an inner sequence cannot go back.
        _inner->seek(node, time < duration ? _curve(time / duration) * duration : duration, run);
    }

private:
    ActionPtr _inner;
    Curve _curve;
};

ActionPtr ease(ActionPtr action, Ease::Curve curve) {
    return ActionPtr::adopt(new Ease(std::move(action), std::move(curve)));
}

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return ActionPtr::adopt(new Sequence(std::move(steps), 1));
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
    return ActionPtr::adopt(new Spawn(std::move(parts)));
}

ActionPtr repeat(ActionPtr action, std::uint32_t times) {
    // One step with many laps, begun anew for each. Zero times gives a duration of 0 and runs
    // nothing.
    return ActionPtr::adopt(new Sequence({std::move(action)}, times));
}

ActionPtr repeatForever(ActionPtr action) {
    return ActionPtr::adopt(new Sequence({std::move(action)}, kForever));
}

ActionPtr easeIn(ActionPtr action, float rate) {
    return ease(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

ActionPtr easeOut(ActionPtr action, float rate) {
    // The inverse power mirrors `easeIn`: at rate 2, a progress of 0.25 becomes 0.5.
    return easeIn(std::move(action), 1 / rate);
}

ActionPtr easeInOut(ActionPtr action, float rate) {
    // Each half is bent separately and they meet at 0.5. At rate 2, 0.25 becomes 0.125 and 0.75
    // becomes 0.875.
    return ease(std::move(action),
                [rate](double t) { return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

ActionPtr easeSineIn(ActionPtr action) {
    return ease(std::move(action), [](double t) { return 1 - std::cos(t * kPi / 2); });
}

ActionPtr easeSineOut(ActionPtr action) {
    return ease(std::move(action), [](double t) { return std::sin(t * kPi / 2); });
}

ActionPtr easeSineInOut(ActionPtr action) {
    return ease(std::move(action), [](double t) { return (1 - std::cos(t * kPi)) / 2; });
}

ActionPtr easeExponentialIn(ActionPtr action) {
    // The formula alone would give about 0.001 at the start, a small jump.
    return ease(std::move(action), [](double t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); });
}

ActionPtr easeExponentialOut(ActionPtr action) {
    // Reaches only about 0.999 at 1; `Ease::seek` supplies the exact end.
    return ease(std::move(action), [](double t) { return 1 - std::exp2(-10 * t); });
}

}  // namespace engine::act
