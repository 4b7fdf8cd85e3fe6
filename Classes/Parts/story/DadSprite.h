#pragma once

#include "Classes/Parts/story/FigureSprite.h"

/// The hero's father, with his sword.
class DadSprite final : public FigureSprite {
public:
    bool init() override;

    void runWalk();
    /// Lies still, without the sword.
    void runDie();

private:
    void showKeep(int phase) override;

    engine::Sprite* _sword = nullptr;
};
