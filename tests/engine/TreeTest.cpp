/*
 * Drives a small scene tree through frames, input and notifications, and checks what nodes hear
 * and when they stop hearing it. The helper nodes turn engine calls into plain functions, so a
 * test can change the tree from inside the call it is being told about. Most such calls end up as
 * words in the fixture's _heard, whose order is then compared as a whole. Layout, child order and
 * the log of missing assets are checked directly on the nodes.
 */
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/Input.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Tree = Stage;

/// Passes every call it gets to one function, by name.
template <class Base>
struct Listening : Base {
    // The base runs first in each of these, so a listener sees the node after the engine's own
    // handling: at "enter" a child added to it joins a parent that has already entered.
    void onEnter() override { Base::onEnter(), hear("enter"); }
    void onTransitionFinished() override { Base::onTransitionFinished(), hear("arrived"); }
    void onExit() override { Base::onExit(), hear("exit"); }
    void cleanup() override { Base::cleanup(), hear("cleanup"); }
    // Does nothing by default, because nodes live through calls before a test sets it, and an
    // empty std::function would throw.
    std::function<void(const std::string&)> hear = [](const std::string&) {};
};

// Leads three kinds of call into one function. react has no default and must be set before the
// node is armed.
struct Reacting : Layer {
    void update(float /*dt*/) override { react(); }
    void touchesBegan(Touches /*touches*/) override { react(); }
    void keyBackClicked() override { react(); }
    std::function<void()> react;
};

// Two nodes listen on the same route, and whichever is called first removes both. A count of 1 is
// right: 0 means the call never came, 2 that the removed neighbour was still called, and 100 or
// more that the tag could no longer be read.
TEST_F(Tree, ANodeMayRemoveItselfAndItsNeighbourFromInsideAnyCall) {
    using Arm = std::function<void(Reacting*)>;
    const std::pair<const char*, Arm> calls[] = {
        {"action",
         [](Reacting* n) {
             // Two calls in one sequence, so that a removal during the first must also keep the
             // second from running. react is read here, hence arm runs after it is set.
             n->runAction(act::sequence({act::call(n->react), act::call(n->react)}));
         }},
        {"update", &Reacting::scheduleUpdate},
        {"timer", [](Reacting* n) { n->schedule("t", 0, [n](float) { n->react(); }); }},
        {"touch", [](Reacting* n) { n->setTouchEnabled(true); }},
        {"back key", [](Reacting* n) { n->setKeypadEnabled(true); }},
        {"notification", [](Reacting* n) { n->observe("ping", [n](Ref*) { n->react(); }); }},
    };
    // Taken before any node exists. Each route must come back to this number, or something still
    // holds a removed node.
    const std::size_t objectsBefore = Ref::liveCount();
    for (const auto& [name, arm] : calls) {
        int reactions = 0;
        for (int i = 0; i < 2; ++i) {
            Reacting* node = _scene->addChild(make<Reacting>(), 0, 5);
            // node is captured by value because the variable ends with its loop turn, while react
            // runs later, during the input calls or step.
            node->react = [&, node] {
                _scene->removeAllChildren();
                // Releases pooled references while the node's own call is still running, so the
                // tag read below works only if the caller keeps the node alive.
                drainAutoreleasePool();
                reactions += node->getTag() == 5 ? 1 : 100;
            };
            arm(node);
        }
        // Clears references left from the setup, so that they can't be what keeps the nodes alive
        // during the calls.
        drainAutoreleasePool();
        // All the triggers are fired for each route; the one that was armed reacts. Two frames
        // follow, so that a timer or action that outlived its node would show up.
        Input::instance().touch(TouchPhase::Began, {});
        Input::instance().backKey();
        NotificationCenter::instance().post("ping");
        step(0.01, 2);
        EXPECT_EQ(reactions, 1) << name;
        EXPECT_EQ(Ref::liveCount(), objectsBefore) << name;
    }
}

TEST_F(Tree, ANodeOnItsWayOutCanNeitherLeaveTwiceNorSlipBackIn) {
    auto* node = _scene->addChild(make<Listening<Node>>());
    // Set after the node was added, so its arrival isn't heard. Each later call tries to remove
    // and reorder the node again; a nested removal that took effect would repeat "exit" or
    // "cleanup".
    node->hear = [&](const std::string& call) {
        _heard.push_back(call);
        node->removeFromParent();
        _scene->reorderChild(node, 3);
    };
    node->removeFromParent();
    EXPECT_THAT(_heard, ElementsAre("exit", "cleanup"));
    EXPECT_TRUE(_scene->getChildren().empty());
}

// The child joins while its parent has entered but not yet arrived. It must get "arrived" once,
// not from both the adding and the parent's own arrival. The second stay, directly in the scene,
// brings the pair once more.
TEST_F(Tree, AChildAddedWhileItsParentEntersArrivesOnceForEachStay) {
    auto* child = make<Listening<Node>>();
    child->hear = [this](const std::string& call) { _heard.push_back(call); };
    auto* parent = make<Listening<Node>>();
    parent->hear = [&](const std::string& call) {
        if (call == "enter") parent->addChild(child);
    };
    _scene->addChild(parent);
    child->removeFromParent();
    _scene->addChild(child);
    EXPECT_THAT(_heard, ElementsAre("enter", "arrived", "exit", "cleanup", "enter", "arrived"));
}

TEST_F(Tree, AnObserverAddedDuringAPostHearsOnlyTheNextOne) {
    Node* late = _scene->addChild(Node::create());
    _scene->observe("ping", [&](Ref*) {
        // Removes itself first, or the second post would register the late observer again. The
        // cast below relies on both posts carrying a String.
        NotificationCenter::instance().removeObserver(_scene, "ping");
        late->observe("ping", [&](Ref* payload) { _heard.push_back(static_cast<String*>(payload)->getValue()); });
    });
    NotificationCenter::instance().post("ping", String::create("first"));
    NotificationCenter::instance().post("ping", String::create("second"));
    EXPECT_THAT(_heard, ElementsAre("second"));
}

TEST_F(Tree, ASceneIsReplacedAtTheEndOfTheFrameAndTheOldOneStopsEvenIfHeld) {
    // Held by the test, so that the scene has to fall silent because it left the stage and not
    // because it was freed.
    const RefPtr<Listening<Scene>> old = make<Listening<Scene>>();
    _director.replaceScene(old);
    // Lets the first replacement take effect before the listener is set, so the old scene's own
    // entry isn't in the list.
    step(0.01);
    old->hear = [this](const std::string& call) { _heard.push_back("old " + call); };
    old->schedule("tick", 0, note("old tick"));

    auto* next = make<Listening<Scene>>();
    next->hear = [this](const std::string& call) { _heard.push_back("new " + call); };
    _director.replaceScene(next);
    EXPECT_EQ(_director.getRunningScene(), old);
    // The first frame still ticks the old timer and swaps the scenes at its end. The second shows
    // that the timer is silent and that the new scene enters once.
    step(0.01, 2);
    EXPECT_THAT(_heard, ElementsAre("old tick", "old exit", "old cleanup", "new enter", "new arrived"));
    EXPECT_FALSE(old->isScheduled("tick"));
}

TEST_F(Tree, ChildrenAreOrderedByOrderThenArrival) {
    Node* first = _scene->addChild(Node::create(), 1, 10);
    _scene->addChild(Node::create(), 1, 11);
    _scene->addChild(Node::create(), -1, 12);
    _scene->addChild(Node::create(), 2, 13);
    // Keeps order 1 but counts as a new arrival: 10 moves behind 11, while -1 and 2 keep the outer
    // places.
    _scene->reorderChild(first, 1);
    std::vector<int> tags;
    for (const Node* child : _scene->getChildren()) tags.push_back(child->getTag());
    EXPECT_THAT(tags, ElementsAre(12, 11, 10, 13));
}

TEST_F(Tree, BoxesFollowAnchorsScaleAndClockwiseRotation) {
    Layer* layer = _scene->addChild(Layer::create());
    layer->setPosition({1, 2});
    // A layer's box starts at its position, whatever its anchor.
    EXPECT_EQ(layer->getBoundingBox(), (Rect{{1, 2}, {32, 48}}));

    Sprite* sprite = layer->addChild(Sprite::create("red_top_right"));
    sprite->setPosition({10, 10});
    sprite->setScale(2);
    // The image is 8 by 8, so scale 2 makes 16, and the middle anchor puts the corner at 10 - 8 =
    // 2.
    EXPECT_EQ(sprite->getBoundingBox(), (Rect{{2, 2}, {16, 16}}));
    // The empty child sits in the sprite's lower left corner, and the layer's offset is added on
    // screen: 2 + 1 = 3 and 2 + 2 = 4.
    EXPECT_EQ(sprite->addChild(Sprite::create())->getScreenBox(), (Rect{{3, 4}, {0, 0}}));

    sprite->setAnchorPoint({0, 0});
    sprite->setRotation(90);
    EXPECT_NEAR(sprite->getBoundingBox().minX(), 10, 1e-4);
    // Turned clockwise about its lower left corner, the 16 wide square reaches down from 10 to 10
    // - 16 = -6.
    EXPECT_NEAR(sprite->getBoundingBox().minY(), -6, 1e-4);
}

TEST_F(Tree, WhatIsMissingIsLoggedOnceAndTakesNoRoom) {
    // The second turn must give the same sizes without a second log entry.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Sprite::create("nothing.png")->getContentSize(), Size{});
        EXPECT_EQ(Label::create("a", "nothing.fnt")->getContentSize(), Size{});
        // Z has no glyph, and the cut character at the end turns into U+FFFD, which has none
        // either. Both add no width, so the first line alone sets the 12.
        EXPECT_EQ(Label::create("aZあ\na\xE3\x81", "test.fnt")->getContentSize(), (Size{12, 10}));
    }
    EXPECT_THAT(_log.missing, ElementsAre("nothing.png", "nothing.fnt", "U+005A in test.fnt", "U+FFFD in test.fnt"));
}

}  // namespace
}  // namespace engine
