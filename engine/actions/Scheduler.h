#pragma once

#include <string>
#include <tuple>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

/// Work that the scheduler does for a node each frame until it is stopped. The node stops its tasks before it dies.
class Task : public Ref {
public:
    Node* getNode() const { return _node; }
    bool isRunning() const { return _node != nullptr; }
    void stop() { _node = nullptr; }

    virtual void step(Node& node, float dt) = 0;

protected:
    explicit Task(Node& node) : _node(&node) {}

private:
    Node* _node;
};

/// An action being played on a node.
class ActionRun final : public Task {
public:
    ActionRun(Node& node, ActionPtr action, int tag);

    int getTag() const { return _tag; }
    void step(Node& node, float dt) override;

private:
    ActionPtr _action;
    int _tag;
    double _elapsed = 0;
};

/// Calls a node's `update`.
class FrameUpdate final : public Task {
public:
    explicit FrameUpdate(Node& node) : Task(node) {}

    void step(Node& node, float dt) override { node.update(dt); }
};

/// Calls back at an interval, at most once a frame.
class Timer final : public Task {
public:
    Timer(Node& node, std::string_view name, Node::Timing timing, Node::TimerCallback callback);

    const std::string& getName() const { return _name; }
    void setInterval(float interval);
    void step(Node& node, float dt) override;

private:
    std::string _name;
    Node::Timing _timing;
    Node::TimerCallback _callback;
    double _wait;  ///< What `_elapsed` must reach for the next call.
    double _elapsed = 0;
    float _sinceFired = 0;
};

/// Steps every node's actions, then updates, then timers, each in the order they were started.
class Scheduler {
public:
    static Scheduler& instance();

    template <class T, class... Args>
    RefPtr<T> start(Node& node, Args&&... args) {
        auto task = RefPtr<T>::adopt(new T(node, std::forward<Args>(args)...));
        std::get<RefVector<T>>(_phases).push_back(task);
        return task;
    }

    /// A task started during a tick gets its first step in the next one.
    void tick(float dt);
    /// Lets go of the tasks that have stopped.
    void sweep();

private:
    std::tuple<RefVector<ActionRun>, RefVector<FrameUpdate>, RefVector<Timer>> _phases;
};

}  // namespace engine
