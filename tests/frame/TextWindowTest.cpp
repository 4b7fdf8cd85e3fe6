/*
 * Checks the story text window: typing speed, scrolling, taps, and what its listener may do to it.
 * Owner records the window's events, and Stage sets up a game with an owner and its window and
 * offers ways to type and read rows. Text goes in with addParagraph, nextMsg starts it, and frames
 * then type it until getIsMsg turns false. Rows are read from the labels on screen, so scrolling
 * needs time to settle before they are compared.
 */
#include <algorithm>

#include "Classes/Parts/RpgLabel.h"
#include "engine/core/Format.h"
#include "tests/frame/Blank.h"

using namespace engine;

namespace {

using Rows = std::vector<std::string>;

/// Owns a window and listens to it, as the story layers do.
struct Owner : Layer, RpgLabelDelegate {
    void rpgLabelBegan(RpgParagraph* paragraph) override { heard.push_back(format("began %d", paragraph->getTag())); }
    void rpgLabelEnded(RpgParagraph* paragraph) override {
        // Recorded before onEnded runs, so that the function can tell from heard how often it was
        // called.
        heard.push_back(format("ended %d", paragraph->getTag()));
        if (onEnded) onEnded();
    }

    std::vector<std::string> heard;
    std::function<void()> onEnded;
};

struct Stage {
    // The tree owns both nodes, so the pointers kept here are good for as long as this scene is
    // open.
    explicit Stage(const char* language = "en") : game({.language = language}) {
        owner = openBlankScene(game)->addChild(make<Owner>());
        window = owner->addChild(make<RpgLabel>());
        window->setDelegate(owner);
    }

    /// Types a paragraph, and returns the moment it is complete.
    void type(const std::string& text) {
        window->addParagraph(text);
        window->nextMsg();
        EXPECT_TRUE(game.runUntil([this] { return !window->getIsMsg(); }));
    }

    /// The five rows' texts from the top. A row that is off its place, or faded, reads "astray".
    Rows rows() const {
        // Sorted by height, because a scroll may leave the labels in another order than the rows
        // they show.
        std::vector<Label*> labels = findAll<Label>(window);
        std::ranges::sort(labels, std::greater{}, &Label::getPositionY);
        Rows texts;
        for (const Label* label : labels) {
            // The number of rows read so far gives the expected place: the third row belongs at
            // -10 - 20 * 2 = -50. A label in mid scroll misses it and reads "astray".
            const Vec2 place{18, -10 - 20 * static_cast<float>(texts.size())};
            const bool isInPlace = (label->getPosition() - place).length() < 0.01f && label->getOpacity() == 255;
            texts.push_back(isInPlace ? label->getString() : "astray");
        }
        return texts;
    }

    Rows settledRows() {
        // Long enough for a scroll to finish. Without the wait, moving rows would read "astray".
        game.runFor(0.5);
        return rows();
    }

    /// Each text that the top row shows while a one-line paragraph is typed.
    Rows typingSteps(const std::string& line) {
        window->addParagraph(line);
        window->nextMsg();
        Rows steps;
        while (window->getIsMsg()) {
            game.step();
            // Notes changes only, since a text can stay for several frames. The empty row before
            // the first letter is skipped as well.
            if (rows()[0] != (steps.empty() ? "" : steps.back())) steps.push_back(rows()[0]);
        }
        return steps;
    }

    bool showsArrow() const { return findSprite("cmm_msg_arrow", window) != nullptr; }

    TestGame game;
    Owner* owner;
    RpgLabel* window;
};

TEST(TextWindow, TypesTwoLatinLettersATickWithASoundEach) {
    Stage stage;
    // Five letters take three ticks, the last with a single letter, and each tick makes one sound.
    EXPECT_THAT(stage.typingSteps("hello"), ElementsAre("he", "hell", "hello"));
    EXPECT_EQ(stage.game.events("effect"), Rows(3, "cmm_msg.mp3"));
}

TEST(TextWindow, TypesWholeJapaneseCharactersFiftyASecond) {
    Stage stage("ja");
    EXPECT_THAT(stage.typingSteps("はaい"), ElementsAre("は", "はa", "はaい"));
    const auto start = stage.game.frame();
    stage.type(std::string(49, 'x'));
    // 49 characters at 50 a second take 0.98 seconds, which is 59 frames at 60 a second and within
    // the tolerance.
    EXPECT_NEAR(stage.game.frame() - start, 60, 1);
}

TEST(TextWindow, ACutCharacterEndsItsLine) {
    Stage stage;
    // Announced beforehand, because the cut character has no glyph in this font.
    stage.game.expectMissing("U+FFFD in fnt_30_white.fnt");
    // The F0 promises three more bytes. The line break right after it must still count, not be
    // swallowed as one of them.
    stage.type("a\xF0\nb");
    EXPECT_THAT(stage.rows(), ElementsAre("a\xF0", "b", "", "", ""));
}

TEST(TextWindow, TapsAdvanceOnlyBetweenParagraphsAndTheLastHidesIt) {
    Stage stage;
    RpgLabel* window = stage.window;
    // Taps from inside the callback. The call reports true but must not go on to the next
    // paragraph, or the arrow checked below would be missing.
    stage.owner->onEnded = [&] { EXPECT_TRUE(window->nextMsg()); };
    window->addParagraph("first", 1);
    window->addParagraph("second", 2);
    // Paragraphs alone don't open the window; it waits for the first tap.
    stage.game.runFor(1);
    EXPECT_FALSE(window->isVisible());

    for (int paragraph = 0; paragraph < 2; ++paragraph) {
        EXPECT_TRUE(window->getIsMsg());
        // The first tap starts the paragraph. The second falls into the typing, where it is
        // accepted and changes nothing.
        EXPECT_TRUE(window->nextMsg());
        EXPECT_TRUE(window->nextMsg());
        EXPECT_FALSE(stage.showsArrow());
        stage.game.runFor(1);
        EXPECT_TRUE(stage.showsArrow());
    }
    EXPECT_THAT(stage.owner->heard, ElementsAre("began 1", "ended 1", "began 2", "ended 2"));
    EXPECT_FALSE(window->getIsMsg());
    // No paragraph is left, so this tap returns false, hides the window and empties its rows.
    EXPECT_FALSE(window->nextMsg());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stage.rows(), Rows(5));
}

TEST(TextWindow, ScrollsSoThatTheLatestParagraphEndsAtTheTop) {
    // Each pair holds paragraphs typed in turn and the rows left once all has settled. Up to three
    // lines stay, so 1 to 4 leave 2, 3 and 4. A new paragraph pushes the earlier lines out, except
    // after an empty one, where 3 joins 1 and 2. Empty lines inside a paragraph take no row.
    const std::pair<Rows, Rows> cases[] = {
        {{"first\n\nsecond"}, {"first", "second"}},
        {{"1\n2\n3\n4"}, {"2", "3", "4"}},
        {{"1\n2\n3\n4\n5\n6\n7\n8\n9"}, {"7", "8", "9"}},
        {{"old", "new"}, {"new"}},
        {{"1\n2", "a longer line\nand another one"}, {"a longer line", "and another one"}},
        {{"1\n2\n3", "a longer line"}, {"a longer line"}},
        // So short that the closing scroll starts while the line is still rising.
        {{"1\n2\n3", "Oh"}, {"Oh"}},
        {{"1\n2\n3", "Oh", "a\nb\nc", "d\ne", "f\ng\nh"}, {"f", "g", "h"}},
        {{"1\n2", "", "3"}, {"1", "2", "3"}},
    };
    Stage stage;
    // Copied, not referenced, because expected is filled up to five rows below.
    for (auto [paragraphs, expected] : cases) {
        // One window serves all cases, so the lines of the previous one have to go first.
        stage.window->clearMsg();
        for (const std::string& paragraph : paragraphs) stage.type(paragraph);
        expected.resize(5);
        EXPECT_EQ(stage.settledRows(), expected) << testing::PrintToString(paragraphs);
    }
}

TEST(TextWindow, ClearingInMidLineAndMidScrollStartsAfresh) {
    Stage stage;
    stage.window->addParagraph("1\n2\n3\nthe fourth line");
    stage.window->addParagraph("never shown");
    stage.window->nextMsg();
    // Waits for the first two letters of the fourth line, so that the clearing falls into its
    // typing. The paragraph still waiting must vanish too, or it would be shown in place of the
    // new one.
    ASSERT_TRUE(stage.game.runUntil([] { return findLabel("th"); }));
    stage.window->clearMsg();
    stage.type("one\ntwo\nthree\nfour");
    EXPECT_THAT(stage.settledRows(), ElementsAre("two", "three", "four", "", ""));
}

TEST(TextWindow, TheListenerMayStartItOver) {
    Stage stage;
    stage.owner->onEnded = [&] {
        // Ends the chain. After "once" heard holds two entries, so the window starts over; after
        // "again" it holds four, and without this line it would restart forever.
        if (stage.owner->heard.size() > 2) return;
        stage.window->clearMsg();
        stage.window->addParagraph("again");
        stage.window->nextMsg();
    };
    // Typing starts again inside the frame that ends it, so this returns only after "again" is
    // complete.
    stage.type("once");
    EXPECT_EQ(stage.settledRows()[0], "again");
}

TEST(TextWindow, WithoutItsFrameOrAListenerItShowsOnlyText) {
    Stage stage;
    stage.window->setBgVisible(false);
    // A plain node is no RpgLabelDelegate, so there is nobody to tell, and typing must go on
    // regardless.
    stage.window->setDelegate(Node::create());
    stage.type("text");
    EXPECT_THAT(findSprites("cmm_msg"), IsEmpty());
    EXPECT_THAT(shownTexts(), ElementsAre("text"));
}

TEST(TextWindow, ItsOwnerIsFreedWithTheScene) {
    TestGame game;
    openBlankScene(game);
    // Counted before the owner exists. The owner holds the window as its child and is also its
    // delegate; if the window held the owner in turn, neither would ever be freed.
    const std::size_t objects = Ref::liveCount();
    Owner* owner = game.scene()->addChild(make<Owner>());
    RpgLabel* window = owner->addChild(make<RpgLabel>());
    window->setDelegate(owner);
    window->addParagraph("cut short by the change of scene");
    window->nextMsg();
    // Changes the scene while the paragraph is still being typed, so whatever does the typing must
    // let go of the window too. Both pointers are dead after this.
    openBlankScene(game);
    EXPECT_LE(Ref::liveCount(), objects);
}

}  // namespace
