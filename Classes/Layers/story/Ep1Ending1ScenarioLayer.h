#pragma once

#include "Classes/Layers/story/CliffScenarioLayer.h"

/// Seen from afar, the hero brings the castle down in ten strokes.
class Ep1Ending1ScenarioLayer : public CliffScenarioLayer {
public:
    Ep1Ending1ScenarioLayer() : Ep1Ending1ScenarioLayer(kDarkCastle, "STR_SCN_EP1ED1_01", kPlateauTiles) {}

    bool init() override;
    void onEnter() override;

protected:
    /// The hero says the paragraph of that key, and stands so many tiles above the ground line.
    Ep1Ending1ScenarioLayer(const Country& country, const char* key, float heroTiles)
        : CliffScenarioLayer(country), _key(key), _heroTiles(heroTiles) {}

    /// The tenth stroke has begun.
    virtual void onLastAttack() { runNextAction(); }

private:
    static constexpr float kPlateauTiles = 0.9f;

    void playBgm() override { stopBgm(); }
    void runStep(int step) override;
    void onShowFadeoutEnded() override;

    void onAttackUpdate();
    /// Once for each shock wave.
    void onRunPlayerAttack();
    /// Throws from one piece of rubble to five, as the rate goes from 0 to 1.
    void showBlockPiece(engine::Vec2 position, float rate);
    static void onShowBlockPieceEnded(Node* piece) { piece->removeFromParent(); }

    const char* _key;
    float _heroTiles;
    int _attackCnt = 0;  ///< Strokes begun.
};
