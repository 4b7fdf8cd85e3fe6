/*
 * Implements the scene tree: placement, membership, stage events, timed tasks and drawing. Setters
 * for scale, rotation, anchor and size rebuild a cached transform, to which toParent adds the
 * position. Entering, arriving, exiting and cleaning up pass from a node to its children by
 * forEachChild, which tolerates changes to the list during the pass. Tasks are started by the
 * scheduler and also listed in the node's Activity, so that cleanup and the destructor can stop
 * them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Stops and forgets those of a node's tasks that match. One that is over already is forgotten too.
template <class T, class Match>
void stopTasks(RefVector<T>& tasks, const Match& matches) {
    for (T* task : tasks) {
        if (matches(*task)) task->stop();
    }
    std::erase_if(tasks, [](const T* task) { return !task->isRunning(); });
}

constexpr auto kAll = [](const Task&) { return true; };
// Matches nothing, so stopTasks merely drops the tasks that are already over.
constexpr auto kNone = [](const Task&) { return false; };

}  // namespace

struct Node::Activity {
    RefVector<ActionRun> actions;
    RefVector<Timer> timers;
    RefVector<FrameUpdate> updates;
    bool isObserving = false;
};

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    stopObserving();
    // A child may outlive this node through another reference, and its parent pointer is a raw
    // one.
    for (Node* child : _children) child->_parent = nullptr;
}

inline void Node::reshape() {
    // The heading is clockwise while y points up, hence the negated sine: at 90 degrees the x axis
    // becomes (0, -1), straight down.
    const Transform turn{Vec2{_heading.x, -_heading.y} * _scale.x, Vec2{_heading.y, _heading.x} * _scale.y, {}};
    const Vec2 anchor{_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
    // Shifts the box so that its anchor falls on the position. A plain 100 by 40 box anchored at
    // its middle gets the origin (-50, -20); placed by its corner, the anchor is added back and
    // the origin is (0, 0).
    _shape = {turn.xAxis, turn.yAxis, (_positionedByCorner ? anchor : Vec2{}) - turn.applyToOffset(anchor)};
}

void Node::setScales(Vec2 scale) {
    _scale = scale;
    reshape();
}

void Node::setAnchorPoint(Vec2 anchor) {
    _anchorPoint = anchor;
    reshape();
}

void Node::setContentSize(Size size) {
    _contentSize = size;
    reshape();
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    const float radians = degrees * (std::numbers::pi_v<float> / 180);
    // Kept, so that a change of scale, anchor or size needs no trigonometry.
    _heading = {std::cos(radians), std::sin(radians)};
    reshape();
}

Transform Node::toScreen() const {
    // The parent's transform stands on the left because it applies last; the walk goes up to the
    // root at each call.
    return _parent ? _parent->toScreen() * toParent() : toParent();
}

void Node::spanScreen() {
    _positionedByCorner = true;
    // The fields are written directly, which calls no virtual setter from a constructor and
    // reshapes once. The size is the design size at this moment and does not follow later changes.
    _anchorPoint = {0.5f, 0.5f};
    _contentSize = Director::instance().getWinSize();
    reshape();
}

void Node::attach(Node* child, int zOrder) {
    if (child->_parent) return assertionFailed("The node has a parent already");
    child->_parent = this;
    insertInOrder(child, zOrder);
    if (!_onStage) return;
    // onEnter may remove the child again, so a reference keeps it alive for the next line. arrive
    // then does nothing, as the child is off stage.
    const RefPtr<Node> keep = child;
    child->onEnter();
    // While a scene is entering, the news comes later, through the scene's own
    // onTransitionFinished.
    if (!Director::instance().isEnteringScene()) child->arrive();
}

void Node::insertInOrder(Node* child, int zOrder) {
    child->_zOrder = zOrder;
    // upper_bound finds the place after all equals: into orders 0, 0, 1 a new 0 goes third. The
    // list must stay sorted, for this search and for visit.
    _children.emplace(std::ranges::upper_bound(_children, zOrder, {}, &Node::_zOrder), child);
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(_children, tag, &Node::_tag);
    return found == _children.end() ? nullptr : found->get();
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->_parent != this) return;
    // Erasing drops the list's reference, which may be the last one.
    const RefPtr<Node> keep = child;
    if (std::erase(_children, child) > 0) insertInOrder(child, zOrder);
}

void Node::removeChild(Node* child) {
    if (!child || child->_parent != this) return;
    // Hands the pool a reference before the list gives up its own, so the child survives its
    // callbacks and whatever code is still running in it.
    child->retain();
    child->autorelease();
    // It keeps its parent while it hears of its removal, and may ask for it again meanwhile.
    if (std::erase(_children, child) == 0) return;
    if (child->_onStage) child->onExit();
    child->cleanup();
    child->_parent = nullptr;
}

void Node::removeAllChildren() {
    forEachChild([this](Node& child) { removeChild(&child); });
}

void Node::removeFromParent() {
    if (_parent) _parent->removeChild(this);
}

/// Goes over a copy of the list, since the visit may change it, and skips whoever was removed meanwhile.
template <class Visit>
void Node::forEachChild(const Visit& visit) {
    for (Node* child : RefVector<Node>(_children)) {
        if (child->_parent == this) visit(*child);
    }
}

void Node::onEnter() {
    // Set before the pass, so that a child added during it is entered by attach. The check on the
    // child below keeps such a one from entering twice, and the check on this node ends the pass
    // if it leaves meanwhile.
    _onStage = true;
    forEachChild([this](Node& child) {
        if (_onStage && !child._onStage) child.onEnter();
    });
}

/// Once for each stay on stage: a node added while its parent enters would otherwise hear it from both.
void Node::arrive() {
    if (_onStage && !std::exchange(_hasArrived, true)) onTransitionFinished();
}

void Node::onTransitionFinished() {
    forEachChild([](Node& child) { child.arrive(); });
}

void Node::onExit() {
    // Cleared first, so that a child added during the pass does not enter.
    _onStage = false;
    _hasArrived = false;
    stopObserving();
    forEachChild([](Node& child) {
        if (child._onStage) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    stopObserving();
    forEachChild([](Node& child) { child.cleanup(); });
}

Node::Activity& Node::activity() {
    // Created on first use; the stop and query methods test the pointer instead, so asking an idle
    // node allocates nothing.
    if (!_activity) _activity = std::make_unique<Activity>();
    return *_activity;
}

void Node::observe(std::string_view name, std::function<void(Ref*)> handler) {
    activity().isObserving = true;
    NotificationCenter::instance().addObserver(this, name, std::move(handler));
}

void Node::stopObserving() {
    // onExit, cleanup and the destructor all come here; the flag lets only the first call after an
    // observe reach the notification center.
    if (_activity && std::exchange(_activity->isObserving, false)) {
        NotificationCenter::instance().removeAllObservers(this);
    }
}

void Node::runAction(const RefPtr<Action>& action, int tag) {
    // Finished runs are dropped at each new start, so the list does not grow with every action
    // ever run.
    stopTasks(activity().actions, kNone);
    activity().actions.push_back(Scheduler::instance().start<ActionRun>(*this, action, tag));
}

bool Node::hasAction(int tag) const {
    return _activity && std::ranges::any_of(_activity->actions, [tag](const ActionRun* run) {
               return run->isRunning() && run->getTag() == tag;
           });
}

void Node::stopActionByTag(int tag) {
    if (_activity) stopTasks(_activity->actions, [tag](const ActionRun& run) { return run.getTag() == tag; });
}

void Node::stopAllActions() {
    if (_activity) stopTasks(_activity->actions, kAll);
}

void Node::scheduleUpdate() {
    // Holds at most one entry, so a second call does not double the updates.
    if (activity().updates.empty()) activity().updates.push_back(Scheduler::instance().start<FrameUpdate>(*this));
}

void Node::unscheduleUpdate() {
    if (_activity) stopTasks(_activity->updates, kAll);
}

Timer* Node::findTimer(std::string_view name) const {
    if (!_activity) return nullptr;
    for (Timer* timer : _activity->timers) {
        // A timer that has run out does not count, so its name is free for a new one.
        if (timer->isRunning() && timer->getName() == name) return timer;
    }
    return nullptr;
}

void Node::schedule(std::string_view name, Timing timing, TimerCallback callback) {
    // A running timer keeps its old callback, first delay and count; the new ones are dropped. To
    // change those, unschedule the name first.
    if (Timer* timer = findTimer(name)) return timer->setInterval(timing.interval);
    stopTasks(activity().timers, kNone);
    activity().timers.push_back(Scheduler::instance().start<Timer>(*this, name, timing, std::move(callback)));
}

void Node::schedule(std::string_view name, float interval, TimerCallback callback) {
    // firstAfter defaults to the interval, so the first call comes after one full interval, not at
    // once.
    schedule(name, Timing{.interval = interval}, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float delay, TimerCallback callback) {
    schedule(name, Timing{.interval = delay, .times = 1}, std::move(callback));
}

bool Node::isScheduled(std::string_view name) const {
    return findTimer(name) != nullptr;
}

void Node::unschedule(std::string_view name) {
    if (_activity) stopTasks(_activity->timers, [name](const Timer& timer) { return timer.getName() == name; });
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    if (_activity) stopTasks(_activity->timers, kAll);
}

void Node::visit(Renderer& renderer, const Transform& parentToScreen) {
    // Skips the whole subtree, so children of a hidden node need no flag of their own.
    if (!_visible) return;
    const Transform toScreen = parentToScreen * toParent();
    // One iterator serves both loops: with orders -1, 0 and 2 it draws the -1, then this node,
    // then 0 and 2. It walks the live list, so nothing may add, remove or reorder these children
    // while they draw.
    auto child = _children.begin();
    for (; child != _children.end() && (*child)->_zOrder < 0; ++child) (*child)->visit(renderer, toScreen);
    draw(renderer, toScreen);
    for (; child != _children.end(); ++child) (*child)->visit(renderer, toScreen);
}

}  // namespace engine
