#include "engine/actions/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Goes by index, because a step may start more tasks.
template <class T>
void stepFirst(std::size_t count, const RefVector<T>& tasks, float dt) {
    for (std::size_t i = 0; i < count; ++i) {
        T* task = tasks[i];
        if (!task->isRunning() || !task->getNode()->isActive()) continue;
        const RefPtr<Node> node = task->getNode();
        task->step(*node, dt);
    }
}

}  // namespace

ActionRun::ActionRun(Node& node, ActionPtr action, int tag) : Task(node), _action(std::move(action)), _tag(tag) {
    _action->begin(node);
}

void ActionRun::step(Node& node, float dt) {
    _elapsed += dt;
    const bool isLast = hasReached(_elapsed, _action->getDuration());
    _action->seek(node, isLast ? _action->getDuration() : _elapsed, *this);
    if (!isLast) return;
    stop();
    _action = nullptr;
}

Timer::Timer(Node& node, std::string_view name, Node::Timing timing, Node::TimerCallback callback)
    : Task(node), _name(name), _timing(timing), _callback(std::move(callback)), _wait(timing.firstAfter) {}

void Timer::setInterval(float interval) {
    if (_wait == _timing.interval) _wait = interval;
    _timing.interval = interval;
}

void Timer::step(Node& /*node*/, float dt) {
    _elapsed += dt;
    _sinceFired += dt;
    if (!hasReached(_elapsed, _wait)) return;

    // What is left over counts towards the next call, but calls that a long frame skipped are not made up for.
    const double leftOver = std::max(_elapsed - _wait, 0.0);
    _wait = _timing.interval;
    _elapsed = _wait > 0 ? std::fmod(leftOver, _wait) : 0;
    // Stopped before its last call, so that the call may start a timer of the same name.
    if (_timing.times > 0 && --_timing.times == 0) stop();
    _callback(std::exchange(_sinceFired, 0));
}

Scheduler& Scheduler::instance() {
    static auto& scheduler = *new Scheduler;
    return scheduler;
}

void Scheduler::tick(float dt) {
    const auto& [actions, updates, timers] = _phases;
    const std::size_t actionCount = actions.size();
    const std::size_t updateCount = updates.size();
    const std::size_t timerCount = timers.size();
    stepFirst(actionCount, actions, dt);
    stepFirst(updateCount, updates, dt);
    stepFirst(timerCount, timers, dt);
}

void Scheduler::sweep() {
    constexpr auto hasStopped = [](const auto& task) { return !task->isRunning(); };
    std::apply([&](auto&... tasks) { (std::erase_if(tasks, hasStopped), ...); }, _phases);
}

}  // namespace engine
