#pragma once

#include "Classes/Scenes/BaseScene.h"

/// The page that teaches the controls.
class ZQVHowtoScene : public BaseScene {
public:
    bool init() override;
};
