#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "tools/drive/Driver.h"

namespace bot {

/// The bot cannot go on; the message says where.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// All that the bot can do to the game: touch it with one finger, wait, and put it away until tomorrow.
class Hand {
public:
    explicit Hand(drive::Driver& driver) : _driver(driver) {}

    /// Called after every frame, to draw or to time it.
    void setOnFrame(std::function<void()> onFrame) { _onFrame = std::move(onFrame); }

    void waitFrames(int frames);
    /// The deed must take time. Throws Stuck when ten minutes of it have not brought what it is done for.
    void repeatUntil(const std::function<void()>& deed, const std::function<bool()>& isDone, const std::string& what);
    void sleepUntilTomorrow();

    // Down and up where there is never a button. No frame runs.
    void press();
    void release();
    bool isPressing() const { return _isPressing; }

    // A whole tap, and the moment that a person needs before the next.
    void tapAnywhere();
    /// Throws Stuck when there is no such node.
    void tap(const engine::Node* node, const std::string& what);
    /// The button that shows this frame.
    void tapButton(const std::string& frame);

    /// Of game time since the launch, nights left out.
    double getSeconds() const { return static_cast<double>(_driver.frame()) / drive::Driver::kFramesPerSecond; }

private:
    void tapAt(engine::Vec2 location);

    drive::Driver& _driver;
    std::function<void()> _onFrame;
    bool _isPressing = false;
};

}  // namespace bot
