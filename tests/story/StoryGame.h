#pragma once

#include <string>
#include <vector>

#include "Classes/Layers/story/ScenarioLayer.h"
#include "tests/game/TestGame.h"

/// A game with someone in front of it who reads stories.
class StoryGame : public TestGame {
public:
    using TestGame::TestGame;

    /// Null outside a story.
    static ScenarioLayer* layer() { return findNode<ScenarioLayer>(); }
    /// Whether a paragraph has been typed to its end, and waits.
    static bool isPrompting() { return findSprite("cmm_msg_arrow") != nullptr; }

    /// No frame runs.
    void tapScreen();
    void skip() { tapButton("event_btn_skip"); }

    /// Waits until so many more paragraphs have been typed, and taps each away.
    void read(int paragraphs);
    /// Taps in every frame until the story has gone, and gives the paragraphs that came up.
    std::vector<std::string> tapToEnd();
    /// Runs until the story has gone.
    void awaitEnd(double seconds);
};
