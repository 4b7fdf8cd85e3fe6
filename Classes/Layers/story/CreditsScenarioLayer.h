#pragma once

#include "Classes/Layers/story/CliffScenarioLayer.h"

/// A credit roll: the hero stands by the planted sword and looks at the ruin, and the camera rises to the sky.
class CreditsScenarioLayer : public CliffScenarioLayer {
public:
    bool init() override;

protected:
    using CliffScenarioLayer::CliffScenarioLayer;

    /// Starts the music and the pan, dims the picture and shows a credit every six seconds. The fifth ends the step.
    /// Both waits are in seconds from now.
    void rollCredits(float dimAfter, float firstCreditAfter);
    /// A credit has just come up, counted from 0.
    virtual void onCreditShown(int /*creditIdx*/) {}
    /// Cuts the music off with the closing chord.
    static void onCreditEnded();

    engine::ColorLayer* _dimming = nullptr;
    engine::Sprite* _credit = nullptr;

private:
    void playBgm() override { stopBgm(); }
    void onCreditUpdate();

    int _creditIdx = -1;  ///< The last one shown.
};
