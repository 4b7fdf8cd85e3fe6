#pragma once

// What to buy and where to fight next. These only read the records.

#include <map>
#include <optional>

#include "Classes/Layers/battle/PlayedStage.h"
#include "Classes/Scenes/ModeScene.h"

namespace bot {

/// A row of one of the two shops.
struct Purchase {
    ModeType shop;
    int id;
};

/// The offer that gives the most for its gold. Nothing while the hero is still saving up for it.
std::optional<Purchase> choosePurchase();

/// Leads through the story, then the basement, then the passage. After a defeat it goes back to earlier stages for
/// stars, gold and experience: to one more for each defeat in a row.
class Route {
public:
    /// The first stage on the way that is still to be won; nothing when the whole game is.
    static std::optional<PlayedStage> getFrontier();

    PlayedStage chooseStage();
    void noteResult(PlayedStage stage, bool isCleared);
    int getDefeatsInARow() const { return _defeatsInARow; }

private:
    PlayedStage chooseReplay();

    int _defeatsInARow = 0;
    int _replaysOwed = 0;
    bool _isReplaying = false;
    /// The hero's level when he last played each stage.
    std::map<const QuestDetailData*, int> _levelAtLastPlay;
};

}  // namespace bot
