/*
 * Checks that a player can get back to the title from wherever the game is, by tapping as he
 * would. Each turn looks at the current screen, taps the button that exitOf names for it, or open
 * ground if there is none, and lets some frames pass. A hasty temper skips and retires, while a
 * patient one sits through stories and battles, which is why it gets more time.
 */
#include "tests/monkey/WayOut.h"

#include "tests/monkey/Screens.h"

using namespace engine;

namespace {

// In seconds of game time. The longest road leads through a battle, a story, a hidden boss and an episode's endings.
constexpr double kHastyLimit = 30;
constexpr double kPatientLimit = 600;
// Makes about 100 taps for the hasty and 2000 for the patient.
constexpr double kBetweenTaps = 0.3;

/// Clear of every button in battles and stories.
constexpr Vec2 kOpenGround{160, 300};

/// The button that leads on from a screen; null where any tap does.
const char* exitOf(Screen screen, Temper temper) {
    const bool isHasty = temper == Temper::Hasty;
    switch (screen) {
        case Screen::Title: return "cmm_btn_start";
        case Screen::Howto: return findButton("cmm_btn_top") ? "cmm_btn_top" : "cmm_btn_start";
        case Screen::Story: return isHasty ? "event_btn_skip" : nullptr;
        case Screen::StageSelect:
        case Screen::Status:
        case Screen::Equip:
        case Screen::Skill: return "mode_menu_top";
        case Screen::LoginDialog:
        case Screen::PresentDialog: return "mode_btn_ok";
        case Screen::ExchangeDialog: return "mode_btn_no";
        case Screen::CountIn:
        case Screen::Battle:
        case Screen::ScoreAttack: return isHasty ? "cmm_icon_pause" : nullptr;
        // A patient player goes back to the battle and waits for its end; a hasty one reaches this
        // screen by his own tap on the pause button.
        case Screen::Pause: return isHasty ? "pose_btn_retire" : "pose_btn_back";
        case Screen::Result: break;
    }
    return nullptr;
}

}  // namespace

testing::AssertionResult findsWayOut(TestGame& game, Temper temper) {
    const Screen start = currentScreen();
    const double limit = temper == Temper::Hasty ? kHastyLimit : kPatientLimit;
    bool hasBeenAway = false;
    for (int taps = 0; taps * kBetweenTaps < limit; ++taps) {
        const Screen screen = currentScreen();
        // Being at the title is not enough at the start: the start button must first lead
        // somewhere else. From any other screen the first title reached counts.
        if (screen == Screen::Title && hasBeenAway) return testing::AssertionSuccess();
        hasBeenAway |= screen != Screen::Title;

        const char* exit = exitOf(screen, temper);
        // The button may be absent for a while, and the tap then falls on open ground until a
        // later turn finds it.
        const MenuItem* button = exit ? findButton(exit) : nullptr;
        const Vec2 target = button ? button->getScreenBox().center() : kOpenGround;
        game.down(target);
        game.up(target);
        stutterFor(game, kBetweenTaps);
    }
    return testing::AssertionFailure() << "Setting out from the " << start << " screen, taps lead no further than the "
                                       << currentScreen() << " screen in " << limit << " s; it says "
                                       << testing::PrintToString(shownTexts());
}

void stutterFor(drive::Driver& game, double seconds) {
    // Uses the longest frames the director has, rounded to a whole number. Less than half a frame
    // gives none.
    for (long frames = std::lround(seconds / Director::kLongestFrame); frames > 0; --frames) {
        game.passTime(Director::kLongestFrame);
        game.step();
    }
}
