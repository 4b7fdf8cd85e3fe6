/*
 * Checks who receives a touch and when a button fires. Touches go straight into Input, and the
 * words in _heard tell whether a button or the full-screen field behind it took them. Priorities,
 * visibility, second fingers, removal and scene transitions are varied in turn, and a last test
 * covers the mapping from surface pixels to design points.
 */
#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The middle of the 32 x 48 design area.
constexpr Vec2 kOnButton{16, 24};
constexpr Vec2 kOffButton{1, 1};

// Reports each touch that nothing before it has swallowed. The function hear must be set before a
// touch arrives.
struct Field : Layer {
    void touchesBegan(Touches /*touches*/) override { hear("field down"); }
    void touchesEnded(Touches /*touches*/) override { hear("field up"); }
    std::function<void(const char*)> hear;
};

class Touching : public Stage {
protected:
    Touching() { addField(_scene); }

    void addField(Node* parent) {
        // Order 100 draws the field in front of the menus, yet they get a touch first, so drawing
        // order does not decide.
        Field* field = parent->addChild(make<Field>(), 100);
        field->setTouchEnabled(true);
        field->hear = [this](const char* word) { _heard.emplace_back(word); };
    }

    /// A menu of one button at the screen's centre, under a parent of its own.
    PictureItem* addButton(const std::string& name, int priority = Menu::kDefaultPriority) {
        PictureItem* item = PictureItem::create("red", "green", "", note(name));
        // The extra parent lets a test hide an ancestor of the menu without touching the menu or
        // its item.
        _scene->addChild(Node::create())->addChild(Menu::create({item}))->setTouchPriority(priority);
        return item;
    }

    static void touch(TouchPhase phase, Vec2 at, int finger = 0) { Input::instance().touch(phase, {finger, at}); }

    // Returns the words of this tap and leaves _heard empty for the next one. Words noted earlier
    // in the test would be returned too.
    std::vector<std::string> tap(Vec2 at) {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
        return std::exchange(_heard, {});
    }
};

// The buttons share one spot and are not added in order of priority. Disabling an item, hiding its
// menu's parent or hiding the item itself each make that menu pass the touch on to the next.
TEST_F(Touching, TheLowestPriorityThatCanTakeATouchSwallowsIt) {
    PictureItem* first = addButton("first", -151);
    PictureItem* third = addButton("third");
    PictureItem* second = addButton("second", -150);
    EXPECT_THAT(tap(kOffButton), ElementsAre("field down", "field up"));
    EXPECT_THAT(tap(kOnButton), ElementsAre("first"));
    first->setEnabled(false);
    EXPECT_THAT(tap(kOnButton), ElementsAre("second"));
    second->getParent()->getParent()->setVisible(false);
    EXPECT_THAT(tap(kOnButton), ElementsAre("third"));
    third->setVisible(false);
    EXPECT_THAT(tap(kOnButton), ElementsAre("field down", "field up"));
}

TEST_F(Touching, AButtonLooksPressedUnderTheFingerAndFiresOnlyOnReleaseOverIt) {
    PictureItem* item = addButton("button");
    touch(TouchPhase::Began, kOnButton);
    EXPECT_FALSE(item->getNormalPicture()->isVisible());
    touch(TouchPhase::Moved, kOffButton);
    EXPECT_TRUE(item->getNormalPicture()->isVisible());
    // Releasing off the button does not fire it, and neither does cancelling over it below. The
    // field stays silent too, because the menu took the touch when it began.
    touch(TouchPhase::Ended, kOffButton);
    touch(TouchPhase::Began, kOnButton);
    touch(TouchPhase::Cancelled, kOnButton);
    EXPECT_THAT(_heard, IsEmpty());

    touch(TouchPhase::Began, kOnButton);
    // While finger 0 holds the button, finger 1 lands beside it and reaches the field. It is not
    // lifted, so no "field up" follows.
    touch(TouchPhase::Began, kOffButton, 1);
    touch(TouchPhase::Ended, kOnButton);
    EXPECT_THAT(_heard, ElementsAre("field down", "button"));
}

// The front menu follows one finger at a time but still swallows the second on its button, so the
// button fires once and neither the one behind nor the field hears anything.
TEST_F(Touching, ASecondFingerOnABusyMenuReachesNothingBehindIt) {
    addButton("behind");
    addButton("front", -150);
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        touch(phase, kOnButton, 0);
        touch(phase, kOnButton, 1);
    }
    EXPECT_THAT(_heard, ElementsAre("front"));
}

TEST_F(Touching, AButtonsPicturesMaySwapPlacesOrServeTwice) {
    Node* first = Node::create();
    Node* second = Node::create();
    PictureItem* item = PictureItem::create(first, second, nullptr, {});
    // Both nodes already belong to the item, and first now fills two roles. It must still be a
    // child only once.
    item->setPictures(second, first, first);
    EXPECT_THAT(item->getChildren(), ElementsAre(second, first));
    EXPECT_THAT(_log.lines, IsEmpty());
}

TEST_F(Touching, AButtonThatGoesAwayUnderTheFingerNeitherFiresNorLetsTheTouchThrough) {
    PictureItem* item = addButton("button");
    touch(TouchPhase::Began, kOnButton);
    // Removes the whole menu while it holds the touch. The release must reach neither the button
    // nor the field; item is not used after this.
    item->getParent()->removeFromParent();
    step(0.01);
    touch(TouchPhase::Ended, kOnButton);
    EXPECT_THAT(_heard, IsEmpty());
}

TEST_F(Touching, NothingIsDeliveredDuringATransition) {
    Scene* next = Scene::create();
    addField(next);
    _director.replaceScene(CrossFade{next, 0.2f});
    // Touches are already held back before the first frame of the fade. They return with the third
    // step, and the words come once, so only the new scene's field hears them.
    EXPECT_THAT(tap(kOffButton), IsEmpty());
    step(0.1, 2);
    EXPECT_THAT(tap(kOffButton), IsEmpty());
    step(0.1);
    EXPECT_THAT(tap(kOffButton), ElementsAre("field down", "field up"));
}

TEST_F(Touching, SurfacePixelsMapThroughTheBorders) {
    // The scale is the smaller of 200 / 32 and 96 / 48, that is 2, which leaves borders of (200 -
    // 64) / 2 = 68 pixels. Surface y runs downwards, so (68, 96) is the bottom left corner and
    // (132, 0) the top right.
    View::shared().setFrameSize({200, 96});
    EXPECT_EQ(View::shared().toDesign({68, 96}), (Vec2{0, 0}));
    EXPECT_EQ(View::shared().toDesign({132, 0}), (Vec2{32, 48}));
}

}  // namespace
}  // namespace engine
