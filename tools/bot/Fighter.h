#pragma once

#include "Classes/Layers/battle/GameMainLayer.h"
#include "tools/bot/Hand.h"

namespace bot {

/// Fights one battle with a person's speed: taps at a lone target, charges at a crowd, and lets go to guard when it is
/// hurt and an enemy winds up.
class Fighter {
public:
    Fighter(Hand& hand, const GameMainLayer& field) : _hand(hand), _field(field), _hero(*field.getPlayerSprite()) {}

    /// Presses, releases or does neither, and lets a frame pass.
    void playFrame();

private:
    void moveFinger();
    /// How many objects a swing would hit now, after a hold of so many frames.
    int countHits(int heldFrames) const;
    /// The hold that lands the most hits for the time it takes.
    int chooseHold() const;
    bool isReadyToSwing() const;
    void watchEnemies();

    Hand& _hand;
    const GameMainLayer& _field;
    const PlayerSprite& _hero;
    int _heldFrames = 0;
    int _restFrames = 0;   ///< Until the finger can come down again.
    int _guardFrames = 0;  ///< Until the blows that were announced have landed.
};

}  // namespace bot
