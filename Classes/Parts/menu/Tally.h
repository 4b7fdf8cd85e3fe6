#pragma once

#include <string>

#include "engine/scene/Label.h"

/// Stars or a score, as the stage select writes them in its rows and headers.
struct Tally {
    std::string text;
    engine::Color color;
    bool isEarned = false;  ///< False while the player has nothing to show.

    /// "★ 3 /  5", yellow when complete.
    static Tally ofStars(int stars, int max);
    /// "★★★☆☆", yellow when complete.
    static Tally ofStarRow(int stars, int max);
    /// The best score of the score attack.
    static Tally ofBestScore();

    /// Gives a list the small label above its top row.
    static engine::Label* addHeader(engine::Node* list);
    /// Writes it into that label, which stays hidden until there is something earned.
    void showIn(engine::Label* header) const;
};
