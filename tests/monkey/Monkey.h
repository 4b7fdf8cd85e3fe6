#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "tests/game/TestGame.h"
#include "tests/monkey/Dice.h"
#include "tests/monkey/Screens.h"

/// Does to the game, at random, everything that fingers and a phone can, whether or not it makes sense just then.
class Monkey {
public:
    Monkey(TestGame& game, Dice& dice) : _game(game), _dice(dice) {}

    /// Plays for about so many events in a fresh mood. It then lets go of everything and leaves the app in front.
    void romp(int events);

    /// An event is one thing that the platform hands the game: a finger's landing, move or lift, a key, a callback.
    long events() const { return _events; }
    /// How many of them each screen got.
    const std::map<Screen, long>& eventsByScreen() const { return _eventsByScreen; }
    /// The last events, a line each.
    std::string trail() const;

private:
    static constexpr int kFingers = 3;

    struct Gesture {
        void (Monkey::*perform)();
        int weight;
    };
    static const Gesture kGestures[];

    void changeMood();
    void makeGesture();
    void settle();

    void tapBlindly();
    void tapButton();
    void doubleTap();
    void pressTwoButtons();
    void pickStage();
    void hold();
    void drag();
    void strayFinger();
    void pressBack();
    void answerDialog();
    void switchApps();
    void switchVideo();
    void sendStrayCallback();
    void sleepForDays();
    void idle();
    void draw();
    void loseContext();

    engine::Vec2 anywhere();
    /// A point on a live button, or anywhere when there is none.
    engine::Vec2 aim();
    /// One of the live buttons that have such a picture, or null.
    engine::MenuItem* liveButtonLike(std::string_view frame);
    void tap(engine::Vec2 target);
    void touch(engine::TouchPhase phase, int finger, engine::Vec2 location);
    /// Runs a few frames, or none.
    void hesitate();
    void note(const std::string& event);

    TestGame& _game;
    Dice& _dice;

    std::vector<const Gesture*> _repertoire;  ///< Each gesture as many times as the mood favours it.
    int _slowness = 1;                        ///< The most frames in a hesitation.
    bool _leavesBattlesAlone = false;         ///< It keeps off the pause button, so that battles end.

    std::array<std::optional<engine::Vec2>, kFingers> _fingers;
    bool _isInBackground = false;
    bool _isVideoShowing = false;

    long _events = 0;
    std::map<Screen, long> _eventsByScreen;
    std::deque<std::string> _trail;
};
