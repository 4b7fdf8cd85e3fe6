/*
 * Plays the reader of a story: it runs frames until the arrow shows, taps, and takes a change of
 * the running scene for the story's end. Reading by count waits for each prompt, while tapping to
 * the end taps in every round and gathers the window's text on the way.
 */
#include "tests/story/StoryGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

/// The rows of the text window from top to bottom, a line feed after each.
std::string windowText() {
    std::vector<engine::Label*> rows = findAll<engine::Label>(StoryGame::layer()->getMsgLbl());
    // Height grows upwards, so descending order gives the top row first.
    std::ranges::sort(rows, std::greater{}, &engine::Node::getPositionY);
    std::string text;
    for (const engine::Label* row : rows) {
        if (!row->getString().empty()) text += row->getString() + '\n';
    }
    return text;
}

}  // namespace

void StoryGame::tapScreen() {
    down({160, 60});
    up({160, 60});
}

void StoryGame::read(int paragraphs) {
    for (int i = 0; i < paragraphs; ++i) {
        // A failure here leaves this function, not the calling test.
        ASSERT_TRUE(runUntil(isPrompting));
        tapScreen();
    }
}

std::vector<std::string> StoryGame::tapToEnd() {
    const engine::Scene* story = scene();
    // Ninety seconds counted in frames, so an endless story fails and does not hang.
    const std::int64_t deadline = frame() + 90 * kFramesPerSecond;
    std::vector<std::string> paragraphs;
    while (scene() == story && frame() < deadline) {
        if (isPrompting()) {
            // What is left of the paragraph before scrolls away.
            runFor(0.3);
            paragraphs.push_back(windowText());
        }
        tapScreen();
        step();
    }
    EXPECT_NE(scene(), story) << "The story does not end";
    return paragraphs;
}

void StoryGame::awaitEnd(double seconds) {
    const engine::Scene* story = scene();
    EXPECT_TRUE(runUntil([&] { return scene() != story; }, seconds)) << "The story does not end";
}
