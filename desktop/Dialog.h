#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"

namespace desktop {

/// What a dialog says.
struct DialogText {
    std::string title{};
    std::string message{};
    std::vector<std::pair<std::string, std::string>> table{};  ///< Captions and values, in place of a message.
    std::string positive{};                                    ///< Empty for a dialog with one button.
    std::string negative = "OK";
};

/// A platform dialog in the game's own look. It belongs to no scene and needs no frames: the host draws it over the
/// game and hands it the touches, so it works whatever the game is doing.
class Dialog final : public engine::Node {
public:
    using Node::init;
    bool init(const DialogText& text);

    /// Gives the answer, true for the positive one, when the touch ends on the button that it began on.
    std::optional<bool> touch(engine::TouchPhase phase, engine::Vec2 location);
    /// What Enter answers: the positive button if there is one.
    bool defaultAnswer() const { return _positive != nullptr; }

private:
    void addText(const DialogText& text, engine::Rect room);
    void addButtons(const DialogText& text, engine::Rect panel);

    engine::MenuItem* _positive = nullptr;
    engine::MenuItem* _negative = nullptr;
    engine::MenuItem* _pressed = nullptr;
};

}  // namespace desktop
