#pragma once

#include "engine/scene/Menu.h"

/// The pause screen: resume the battle, or retire from it with nothing saved.
class ZQVGamePauseLayer : public engine::Layer {
public:
    static ZQVGamePauseLayer* create();
    bool init() override;
    void initBtns();
    void onItemTapped(engine::MenuItem* item);
};

/// The pause screen of the game's one mode.
class ZQVGamePauseScoreLayer : public ZQVGamePauseLayer {};
