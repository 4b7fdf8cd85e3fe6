#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;
class Task;

/// Something a node does over a known time. It keeps no clock: whoever runs it says how far along it is, which lets
/// sequences, repeats and easings wrap any action. One action serves one node at a time.
class Action : public Ref {
public:
    /// Seconds; infinite for an endless repeat.
    double getDuration() const { return _duration; }

    /// Notes where the node stands. Called anew for each lap of a repeat.
    virtual void begin(Node& node) = 0;
    /// Brings the node to `time` seconds after the beginning. Times only grow, and the last one is the duration.
    /// A callback may stop `run` on the way; no further step is taken then.
    virtual void seek(Node& node, double time, const Task& run) = 0;

protected:
    explicit Action(double duration) : _duration(duration > 0 ? duration : 0) {}

private:
    double _duration;
};

using ActionPtr = RefPtr<Action>;

/// Whether a clock has come to a moment. Frame times do not add up exactly, so a hair short counts.
constexpr bool hasReached(double time, double moment) {
    return time + 1e-5 >= moment;
}

}  // namespace engine
