/*
 * Turns throws of the dice into input for the game. romp draws a mood, which is a weighted list of
 * gestures, and performs gestures from it until enough events have been noted. Gestures reach the
 * game as touches, as calls on the test game or as callbacks from Java, and note records an event
 * just before it is sent. What is still held open, such as a finger, the background or a video, is
 * remembered between gestures, so that settle can undo it at the end.
 */
#include "tests/monkey/Monkey.h"

#include <algorithm>

#include "Classes/Layers/ZQVBaseLayer.h"
#include "Classes/Utils/OsUtils.h"
#include "engine/core/Format.h"
#include "tests/monkey/WayOut.h"

using namespace engine;

namespace {

constexpr std::size_t kTrailLength = 40;
constexpr double kSecondsPerDay = 24 * 60 * 60;
/// Fingers also land on the black borders around the design area.
constexpr float kBorder = 20;

OsUtils& bridge() {
    return *OsUtils::sharedUtils();
}

}  // namespace

// Drawing is rare only because it is slow.
const Monkey::Gesture Monkey::kGestures[] = {
    {&Monkey::tapButton, 600},         //
    {&Monkey::tapBlindly, 200},        //
    {&Monkey::doubleTap, 100},         //
    {&Monkey::pressTwoButtons, 60},    //
    {&Monkey::pickStage, 60},          //
    {&Monkey::hold, 100},              //
    {&Monkey::drag, 50},               //
    {&Monkey::strayFinger, 50},        //
    {&Monkey::idle, 50},               //
    {&Monkey::pressBack, 20},          //
    {&Monkey::answerDialog, 20},       //
    {&Monkey::switchApps, 15},         //
    {&Monkey::switchVideo, 10},        //
    {&Monkey::sendStrayCallback, 20},  //
    {&Monkey::sleepForDays, 5},        //
    {&Monkey::draw, 6},                //
    {&Monkey::loseContext, 1},
};

void Monkey::romp(int events) {
    changeMood();
    // The goal is set on the running total, and a gesture is not cut short when it is reached.
    // With 100 events behind it and 20 asked for, a double tap begun at 119 ends the loop at 123.
    for (const long end = _events + events; _events < end;) {
        makeGesture();
        // A game that stands still has little to show.
        if (_isInBackground && _dice.oneIn(2)) switchApps();
        if (_isVideoShowing && _dice.oneIn(2)) switchVideo();
    }
    settle();
}

/// An even mix would never keep at one thing for long enough to get anywhere with it.
void Monkey::changeMood() {
    _repertoire.clear();
    for (const Gesture& gesture : kGestures) {
        // The list holds a pointer once per unit of weight, so a plain pick from it is a weighted
        // one. The 600 of tapButton becomes 0, 600 or 2400 entries, and a gesture is left out of
        // the mood one time in four.
        _repertoire.insert(_repertoire.end(), gesture.weight * _dice.pick(std::array{0, 1, 1, 4}), &gesture);
    }
    // If every gesture draws a 0 there is nothing to pick from, and Dice would divide by zero.
    if (_repertoire.empty()) return changeMood();
    _slowness = _dice.pick(std::array{1, 4, 12});
    _leavesBattlesAlone = _dice.oneIn(2);
}

void Monkey::makeGesture() {
    const Screen screen = currentScreen();
    // One time in a hundred the monkey makes an ordinary gesture even so. The count-in and the
    // pause screen are not spared, as they are screens of their own.
    if (_leavesBattlesAlone && (screen == Screen::Battle || screen == Screen::ScoreAttack) && !_dice.oneIn(100)) {
        hold();
        return stutterFor(_game, 0.3);
    }
    (this->*_dice.pick(_repertoire)->perform)();
    hesitate();
}

void Monkey::settle() {
    for (int finger = 0; finger < kFingers; ++finger) {
        // touch empties the finger's entry, but it takes the location by value, so passing the
        // entry itself is fine.
        if (_fingers[finger]) touch(TouchPhase::Ended, finger, *_fingers[finger]);
    }
    if (_isVideoShowing) switchVideo();
    if (_isInBackground) switchApps();
}

// Fingers.

void Monkey::tapBlindly() {
    tap(anywhere());
}

void Monkey::tapButton() {
    tap(aim());
}

/// With no frame between the taps.
void Monkey::doubleTap() {
    const Vec2 first = aim();
    // Both targets are chosen before the first touch is sent. The second tap can thus hit the
    // place of a button that the first has just made useless.
    for (const Vec2 target : {first, _dice.oneIn(2) ? first : aim()}) {
        touch(TouchPhase::Began, 0, target);
        touch(TouchPhase::Ended, 0, target);
    }
}

/// The second finger lifts on a screen that the first has changed.
void Monkey::pressTwoButtons() {
    const Vec2 targets[] = {aim(), aim()};
    // The order is: first finger down, second down, first up, second up. Frames may pass between
    // the fingers, but none between the second landing and the first lift.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        touch(phase, 0, targets[0]);
        hesitate();
        touch(phase, 1, targets[1]);
    }
}

/// Chance alone seldom taps a quest, a stage and the start button in a row, and battles would get too little of it.
void Monkey::pickStage() {
    const auto tapIfThere = [this](const MenuItem* button) {
        if (button) tap(button->getScreenBox().center());
    };
    // Without the quest button this is not the place to pick a stage, and the gesture ends without
    // an event.
    if (!findButton("mode_menu_quest")) return;
    tapIfThere(findButton("mode_menu_quest"));
    // The first pass turns up to 4 pages and the second up to 2. Buttons are looked up again
    // before each tap, since the last tap may have changed what is on show.
    for (const int mostPages : {5, 3}) {
        // The hardest stages and the odd ones are on the first pages.
        const int turns = _dice.oneIn(3) ? 0 : _dice.below(mostPages);
        for (int turn = 0; turn < turns; ++turn) tapIfThere(liveButtonLike("mode_btn_next"));
        tapIfThere(liveButtonLike("mode_arrow"));
        stutterFor(_game, 0.2);
    }
    tapIfThere(liveButtonLike("mode_btn_start"));
}

void Monkey::hold() {
    const Vec2 target = anywhere();
    touch(TouchPhase::Began, 0, target);
    stutterFor(_game, _dice.between(0, 1.2f));
    touch(TouchPhase::Ended, 0, target);
}

void Monkey::drag() {
    touch(TouchPhase::Began, 0, aim());
    for (int moves = 1 + _dice.below(4); moves > 0; --moves) {
        hesitate();
        touch(TouchPhase::Moved, 0, _dice.oneIn(2) ? aim() : anywhere());
    }
    // touch has kept the entry up to date, so the finger lifts where the last move left it.
    touch(_dice.oneIn(4) ? TouchPhase::Cancelled : TouchPhase::Ended, 0, *_fingers[0]);
}

/// Puts a finger down and forgets it there, or lifts one that was forgotten.
void Monkey::strayFinger() {
    const int finger = _dice.below(kFingers);
    if (!_fingers[finger]) return touch(TouchPhase::Began, finger, aim());
    touch(_dice.oneIn(4) ? TouchPhase::Cancelled : TouchPhase::Ended, finger, *_fingers[finger]);
}

Vec2 Monkey::anywhere() {
    const Size screen = Director::instance().getWinSize();
    // On a screen 320 wide, x falls between -20 and 340.
    return {_dice.between(-kBorder, screen.width + kBorder), _dice.between(-kBorder, screen.height + kBorder)};
}

MenuItem* Monkey::liveButtonLike(std::string_view frame) {
    std::vector<MenuItem*> matches;
    for (const auto& menu : liveButtons()) {
        // findButton is given a single item to search, so it serves as a test of whether that item
        // carries the picture.
        std::ranges::copy_if(menu, std::back_inserter(matches),
                             [&](MenuItem* item) { return findButton(frame, item); });
    }
    return matches.empty() ? nullptr : _dice.pick(matches);
}

/// The menu is chosen first, so that a lone start button stands a chance against a list.
Vec2 Monkey::aim() {
    const auto menus = liveButtons();
    if (menus.empty()) return anywhere();
    // liveButtons leaves out menus without a live button, so the inner pick has something to
    // choose from. Beside a list of nine, a lone button is hit half the time instead of one time
    // in ten.
    const Rect box = _dice.pick(_dice.pick(menus))->getScreenBox();
    return {_dice.between(box.minX(), box.maxX()), _dice.between(box.minY(), box.maxY())};
}

void Monkey::tap(Vec2 target) {
    touch(TouchPhase::Began, 0, target);
    // The lift goes to the same spot even if the button has moved or vanished in these frames.
    hesitate();
    touch(TouchPhase::Ended, 0, target);
}

void Monkey::touch(TouchPhase phase, int finger, Vec2 location) {
    // Indexed by the phase, so the order must follow that of TouchPhase.
    constexpr const char* kPhases[] = {"lands", "moves", "lifts", "is cancelled"};
    note(format("finger %d %s at %.1f, %.1f", finger, kPhases[static_cast<int>(phase)], location.x, location.y));
    const bool isDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    // A finger has a location here exactly as long as it is down. strayFinger, drag and settle
    // rely on this.
    _fingers[finger] = isDown ? std::optional(location) : std::nullopt;
    Input::instance().touch(phase, {finger, location});
}

// The phone.

void Monkey::pressBack() {
    note("back key");
    _game.back();
}

void Monkey::answerDialog() {
    // The exit dialog's tag is listed twice, so half of the answers go to it and the rest to two
    // other numbers.
    const int tag = _dice.pick(std::array<int, 4>{ZQVBaseLayer::kExitDialogTag, ZQVBaseLayer::kExitDialogTag, 0, -1});
    note(format("answer to dialog %d", tag));
    _game.answer(tag, _dice.oneIn(2));
}

void Monkey::switchApps() {
    _isInBackground = !_isInBackground;
    note(_isInBackground ? "background" : "foreground");
    _isInBackground ? _game.background() : _game.foreground();
}

/// Java always reports the end of a video that it began; nothing else would restart the game.
void Monkey::switchVideo() {
    _isVideoShowing = !_isVideoShowing;
    note(_isVideoShowing ? "video shown" : "video closed");
    bridge().reserveCallback(_isVideoShowing ? kCallbackShowVideoAds : kCallbackCloseVideoAds);
}

void Monkey::sendStrayCallback() {
    const int which = _dice.below(5);
    note(format("stray callback %d", which));
    switch (which) {
        case 0: return bridge().reserveCallback(kCallbackCloseAdsInterstitial);
        // This leaves _isVideoShowing as it is, so a video that the monkey began still gets its
        // own closing callback later.
        case 1: return bridge().reserveCallback(kCallbackCloseVideoAds);
        case 2: return bridge().reserveResultVideoAds(_dice.oneIn(2));
        case 3: return bridge().reserveSubmitRankData();
        default: return bridge().onPostSnsClose();
    }
}

void Monkey::sleepForDays() {
    note("days pass");
    // The clock leaps by half a day to 40 days at once, with no frame run here in between.
    _game.passTime(_dice.between(0.5f, 40) * kSecondsPerDay);
}

void Monkey::draw() {
    note("draw");
    _game.needGraphics();
    Director::instance().draw();
}

void Monkey::loseContext() {
    note("context lost");
    _game.loseContext();
    // Drawing at once puts the loss to the test here, not at some later draw that chance may put
    // off for long.
    draw();
}

// Time.

void Monkey::idle() {
    // Notes nothing, so waiting does not use up the events of a romp.
    stutterFor(_game, _dice.between(0, 3));
}

void Monkey::hesitate() {
    _game.step(_dice.below(_slowness + 1));
}

void Monkey::note(const std::string& event) {
    // Taken before the event is sent, so the event is credited to the screen that receives it and
    // not to the one it leads to.
    const Screen screen = currentScreen();
    ++_events;
    ++_eventsByScreen[screen];
    _trail.push_back(format("frame %d, %s: %s", _game.frame(), testing::PrintToString(screen), event));
    if (_trail.size() > kTrailLength) _trail.pop_front();
}

std::string Monkey::trail() const {
    std::string lines;
    for (const std::string& line : _trail) lines += line + '\n';
    return lines;
}
