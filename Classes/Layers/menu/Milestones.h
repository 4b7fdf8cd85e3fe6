#pragma once

#include <optional>
#include <string>

/// A milestone present that has just been given.
struct Present {
    std::string message;
    bool changesScreen = false;  ///< The screen on show may be out of date now.
};

/// Gives the first present that the player has earned and does not have, and writes the save. Having it is the only
/// record of that, so none can be given twice.
std::optional<Present> grantNextMilestone();
