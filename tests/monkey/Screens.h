#pragma once

#include <ostream>
#include <vector>

#include "engine/scene/Menu.h"

/// What a player would call the place he is in.
enum class Screen {
    Title,
    Howto,
    Story,
    StageSelect,
    Status,
    Equip,
    Skill,
    LoginDialog,
    PresentDialog,
    ExchangeDialog,
    CountIn,
    Battle,
    ScoreAttack,
    Pause,
    Result,
};
inline constexpr int kScreenCount = static_cast<int>(Screen::Result) + 1;

std::ostream& operator<<(std::ostream& out, Screen screen);

Screen currentScreen();

/// The enabled buttons that are on show, grouped by menu. A dialog may cover them.
std::vector<std::vector<engine::MenuItem*>> liveButtons();
