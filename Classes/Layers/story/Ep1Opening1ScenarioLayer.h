#pragma once

#include "Classes/Layers/story/ScenarioLayer.h"

class ChildSprite;
class DadSprite;

/// The prologue: ten years ago, in sepia and silence, the child sees his father off.
class Ep1Opening1ScenarioLayer final : public ScenarioLayer {
public:
    bool init() override;

private:
    void initFields();
    void initObjects();
    void playBgm() override { stopBgm(); }
    void runStep(int step) override;
    void onShowFadeoutEnded() override;

    void walkInTogether();
    void partWays();
    /// The child comes half a tile closer.
    engine::ActionPtr stepAfterDad();
    void onDadKeep();
    void onChildWalk();
    void onChildKeep();

    ChildSprite* _child = nullptr;
    DadSprite* _dad = nullptr;
};
