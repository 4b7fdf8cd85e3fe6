#pragma once

#include "Classes/Layers/menu/ModeLayer.h"
#include "Classes/Parts/menu/ListLayer.h"
#include "tools/bot/Hand.h"
#include "tools/bot/Plans.h"

namespace bot {

/// Finds its way around the hub, for one visit. Each errand throws Stuck when the taps did not do what they should.
class Hub {
public:
    Hub(Hand& hand, ModeScene& scene) : _hand(hand), _scene(scene) {}

    void acceptPresents();
    void exchangeDiamonds();
    void buy(Purchase purchase);

    // These two end the visit.
    void start(PlayedStage stage);
    void leaveForTitle() { tapMode(ModeLayer::kTagTitle); }

private:
    void tapMode(ModeLayer::Tag tag);
    /// Pages from the first page on until it finds the row.
    void choose(const ListLayer& list, int id);

    Hand& _hand;
    ModeScene& _scene;
};

}  // namespace bot
