/*
 * Checks how actions, updates, timers and animations follow the clock. Tests attach them to nodes,
 * advance simulated frames with step(), and compare the words in _heard, call counts or node
 * properties with values worked out from the elapsed time. Frame lengths are chosen so that they
 * do not line up with intervals, or so that one frame spans several steps.
 */
#include <thread>

#include "engine/actions/Actions.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Time = Stage;

// Passes update() on to a function that a test supplies. It must be set before the node receives
// updates, since calling an empty std::function throws.
struct Updating : Node {
    void update(float dt) override { onUpdate(dt); }
    std::function<void(float)> onUpdate;
};

TEST_F(Time, AFrameRunsActionsThenUpdatesThenTimersAndOnlyOnStage) {
    // The RefPtr keeps the node alive while it has no parent.
    const RefPtr<Updating> node = make<Updating>();
    node->schedule("timer", 0, note("timer"));
    node->onUpdate = note("update");
    node->scheduleUpdate();
    // Repeating an instant action forever must go round just once a frame, or the frame would
    // never end.
    node->runAction(act::repeatForever(act::call(note("action"))));
    step(0.01);
    EXPECT_THAT(_heard, IsEmpty());

    _scene->addChild(node.get());
    node->pause();
    step(0.01);
    EXPECT_THAT(_heard, IsEmpty());

    node->resume();
    step(0.01);
    // They were registered in the opposite order, so this order comes from the frame itself.
    EXPECT_THAT(_heard, ElementsAre("action", "update", "timer"));
}

// Up to the long move the sequence takes 0.01 + 3 * 0.01 + 0.01 = 0.05 seconds and moves x by 1 +
// 3 + 1 = 5. The other 0.05 seconds of the frame carry over into the 0.1-second move, which gets
// halfway, to y = 5.
TEST_F(Time, OneLongFrameCrossesSeveralStepsAndCallsEachCallbackOnce) {
    Node* node = _scene->addChild(Node::create());
    node->runAction(act::sequence({
        act::moveBy(0.01f, {1, 0}),
        act::call(note("a")),
        act::repeat(act::sequence({act::moveBy(0.01f, {1, 0}), act::call(note("lap"))}), 3),
        act::spawn({act::call(note("b")), act::moveBy(0, {1, 0}), act::delay(0.01f)}),
        act::moveBy(0.1f, {0, 10}),
        act::call(note("end")),
    }));
    step(0.1);
    EXPECT_THAT(_heard, ElementsAre("a", "lap", "lap", "lap", "b"));
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    EXPECT_NEAR(node->getPositionY(), 5, 1e-3);

    step(0.1, 3);
    EXPECT_THAT(_heard, ElementsAre("a", "lap", "lap", "lap", "b", "end"));
    EXPECT_EQ(node->getPosition(), (Vec2{5, 10}));
}

TEST_F(Time, ActionsPassThroughTheirMiddleAndEndExactly) {
    const auto x = &Node::getPositionX;
    const auto y = &Node::getPositionY;
    // Builds a new action for each case, so that none is shared between nodes.
    const auto slide = [] { return act::moveBy(1, {100, 0}); };
    // Some quarter values: jumpTo is at the top of its first of two jumps, 10, plus a quarter of
    // the rise to 4, giving 11. bezierBy gives 3 * 0.75² * 0.25 * 64 + 0.25³ * 64 = 28. rotateTo
    // takes the short way of -40 degrees and so reads 350. The two moves add 25 and half of 20 to
    // make 35.
    const struct {
        const char* name;
        ActionPtr action;
        std::function<float(const Node*)> read;
        float atQuarter, atEnd;
    } cases[] = {
        {"moveTo", act::moveTo(1, {8, 0}), x, 2, 8},
        {"jumpTo", act::jumpTo(1, {0, 4}, 10, 2), y, 11, 4},
        {"bezierBy", act::bezierBy(1, {0, 64}, {0, 0}, {0, 64}), y, 28, 64},
        {"scaleTo", act::scaleTo(1, 1, 5), &Node::getScaleY, 2, 5},
        {"rotateBy", act::rotateBy(1, 400), &Node::getRotation, 100, 400},
        {"rotateTo", act::rotateTo(1, 320), &Node::getRotation, 350, 320},
        {"fadeIn", act::fadeIn(1), &Node::getOpacity, 63, 255},
        {"fadeTo", act::fadeTo(1, 5), &Node::getOpacity, 192, 5},
        {"tintTo", act::tintTo(1, {0, 5, 0}), [](const Node* node) { return node->getColor().g; }, 192, 5},
        {"blink", act::blink(1, 1), &Node::isVisible, 0, 1},
        {"easeIn", act::easeIn(slide(), 2), x, 6.25f, 100},
        {"easeOut", act::easeOut(slide(), 2), x, 50, 100},
        {"easeInOut", act::easeInOut(slide(), 2), x, 12.5f, 100},
        {"easeSineIn", act::easeSineIn(slide()), x, 7.612f, 100},
        {"easeSineOut", act::easeSineOut(slide()), x, 38.268f, 100},
        {"easeSineInOut", act::easeSineInOut(slide()), x, 14.645f, 100},
        {"easeExponentialIn", act::easeExponentialIn(slide()), x, 0.552f, 100},
        {"easeExponentialOut", act::easeExponentialOut(slide()), x, 82.322f, 100},
        {"two moves add up", act::spawn({slide(), act::moveTo(0.5f, {20, 0})}), x, 35, 120},
    };
    for (const auto& c : cases) {
        Node* node = _scene->addChild(Node::create());
        node->runAction(c.action);
        // Five frames of 0.05 reach a quarter of the second, and fifteen more its end, where the
        // value has to be exact and not merely close.
        step(0.05, 5);
        EXPECT_NEAR(c.read(node), c.atQuarter, 0.01) << c.name;
        step(0.05, 15);
        EXPECT_FLOAT_EQ(c.read(node), c.atEnd) << c.name;
    }
}

TEST_F(Time, AnAnimationLoopsAndStopsByItsTag) {
    Animation* animation = Animation::create();
    animation->addFrame("red");
    animation->addFrame("green");
    animation->setDelayPerFrame(0.1f);
    Sprite* sprite = _scene->addChild(Sprite::create());
    sprite->runAction(act::repeatForever(act::animate(animation)), 7);
    sprite->runAction(act::moveBy(1, {10, 0}), 8);
    // The frames fall at 0.08, 0.16, 0.24 and 0.32 seconds, within the first to fourth 0.1-second
    // slots. A fifth would show red again, so green after the stop proves that the animation no
    // longer runs.
    for (const char* expected : {"red", "green", "red", "green"}) {
        step(0.08);
        EXPECT_EQ(sprite->getFrame()->name, expected);
    }
    sprite->stopActionByTag(7);
    step(0.1);
    EXPECT_EQ(sprite->getFrame()->name, "green");
    EXPECT_FALSE(sprite->hasAction(7));
    EXPECT_TRUE(sprite->hasAction(8));
}

TEST_F(Time, ATimerKeepsItsPaceButFiresAtMostOnceAFrame) {
    int calls = 0;
    _scene->schedule("timer", 0.02f, [&](float) { ++calls; });
    step(1.0 / 60, 60);
    // One second holds 50 intervals of 0.02. This works only if the time beyond an interval is
    // carried over; starting from zero after each call would fire on every second frame, 30 times.
    EXPECT_EQ(calls, 50);
    step(0.1);
    // The frame spans five intervals but makes one call.
    EXPECT_EQ(calls, 51);

    // Scheduling a name again changes its interval and keeps the first callback: one more second
    // at 0.5 adds two calls, and the new callback is not heard.
    _scene->schedule("timer", 0.5f, note("a second callback"));
    step(0.1, 10);
    EXPECT_EQ(calls, 53);
    EXPECT_THAT(_heard, IsEmpty());
}

TEST_F(Time, ATimerWaitsItsFirstDelayStopsAfterItsCountAndMayRenewItself) {
    _scene->schedule("twice", {.interval = 0.1f, .firstAfter = 0.3f, .times = 2}, note("twice"));
    // The callback schedules its own name while it is running. The new timer must survive the end
    // of the old one and fires at 0.2 seconds.
    _scene->scheduleOnce("once", 0.1f, [this](float) { _scene->scheduleOnce("once", 0.1f, note("renewed")); });
    step(0.1, 2);
    EXPECT_THAT(_heard, ElementsAre("renewed"));
    // The calls at 0.3 and 0.4 seconds use up the count of two; the later frames add none.
    step(0.1, 9);
    EXPECT_THAT(_heard, ElementsAre("renewed", "twice", "twice"));
}

TEST_F(Time, AStallOrAStopNeverLeapsTheGameAhead) {
    std::vector<float> deltas;
    _scene->schedule("watch", 0, [&](float dt) { deltas.push_back(dt); });
    // A frame of 5 seconds is passed on as 0.1.
    step(5);
    // Stopping and starting happen on another thread, joined before the next step so that the
    // order is fixed.
    std::thread([this] { _director.stopAnimation(); }).join();
    step(5);
    std::thread([this] { _director.startAnimation(); }).join();
    step(0.0625, 2);
    // The stopped frame leaves no entry, and the first frame after the start reports 0 instead of
    // the time spent stopped. 0.0625 is a power of two, so the floats compare exactly.
    EXPECT_THAT(deltas, ElementsAre(0.1f, 0.0f, 0.0625f));
}

}  // namespace
}  // namespace engine
