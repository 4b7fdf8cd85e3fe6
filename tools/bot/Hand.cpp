/*
 * Turns intentions into touches and frames. Whatever takes time goes through waitFrames, which
 * steps the driver and then calls the frame hook. A held press and a complete tap are separate:
 * the hold is remembered, the tap is not.
 */
#include "tools/bot/Hand.h"

#include "tools/drive/Nodes.h"

namespace bot {
namespace {

constexpr engine::Vec2 kFreeSpot{160, 200};
constexpr int kTapFrames = 3;
// With the three frames of the tap this makes 24, or two and a half taps a second.
constexpr int kFramesBetweenTaps = 21;
constexpr double kPatienceSeconds = 600;
constexpr double kDaySeconds = 24 * 60 * 60;

}  // namespace

void Hand::waitFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        _driver.step();
        if (_onFrame) _onFrame();
    }
}

void Hand::repeatUntil(const std::function<void()>& deed, const std::function<bool()>& isDone,
                       const std::string& what) {
    const double deadline = getSeconds() + kPatienceSeconds;
    while (!isDone()) {
        // Checked between deeds, so each deed has to let time pass or the wait would never run
        // out.
        if (getSeconds() > deadline) throw Stuck("Waited in vain for " + what);
        deed();
    }
}

void Hand::sleepUntilTomorrow() {
    _driver.background();
    _driver.passTime(kDaySeconds);
    _driver.foreground();
}

void Hand::press() {
    // A second press while the finger is down does nothing.
    if (!std::exchange(_isPressing, true)) _driver.down(kFreeSpot);
}

void Hand::release() {
    if (std::exchange(_isPressing, false)) _driver.up(kFreeSpot);
}

void Hand::tapAnywhere() {
    tapAt(kFreeSpot);
}

void Hand::tap(const engine::Node* node, const std::string& what) {
    // A person cannot tap what is not shown, so a hidden node counts as missing.
    if (!node || !node->isShown()) throw Stuck("Cannot see " + what);
    tapAt(node->getScreenBox().center());
}

void Hand::tapButton(const std::string& frame) {
    tap(findButton(frame), frame);
}

void Hand::tapAt(engine::Vec2 location) {
    _driver.down(location);
    waitFrames(kTapFrames);
    _driver.up(location);
    waitFrames(kFramesBetweenTaps);
}

}  // namespace bot
