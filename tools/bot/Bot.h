#pragma once

#include <set>
#include <vector>

#include "Classes/Scenes/ZQVGameScene.h"
#include "tools/bot/Hand.h"
#include "tools/bot/Plans.h"

namespace bot {

/// What the bot has been through.
struct Diary {
    int battles = 0;
    int defeats = 0;
    int purchases = 0;
    int days = 1;
    double hours = 0;       ///< Of play, menus and stories included.
    std::set<int> stories;  ///< The scenario ids of those watched to their end.
};

std::ostream& operator<<(std::ostream& out, const Diary& diary);

/// Plays the game as a person would, an hour a day. It reads the screen and the records, and changes nothing but
/// through its Hand.
///
///     bot::Bot bot(driver);
///     bot.playUntil(bot::Bot::hasWonEverything);
class Bot {
public:
    explicit Bot(drive::Driver& driver) : _hand(driver) {}

    static bool hasWonEverything() { return !Route::getFrontier(); }

    /// Plays scene after scene, and asks between them whether to stop. Throws Stuck when it gets no further.
    void playUntil(const std::function<bool()>& isDone);
    /// Plays the running scene until the next is on stage.
    void playScene();

    Hand& hand() { return _hand; }
    const Diary& diary() const { return _diary; }

private:
    void visitHub(ModeScene& scene);
    void fight(ZQVGameScene& scene);
    void tapThrough(const engine::Scene& scene, const std::string& what);

    Hand _hand;
    Route _route;
    Diary _diary;
    int _dayOfLastScoreAttack = 0;
};

}  // namespace bot
