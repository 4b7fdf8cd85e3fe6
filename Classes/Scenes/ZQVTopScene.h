#pragma once

#include "Classes/Scenes/BaseScene.h"

/// The title screen.
class ZQVTopScene : public BaseScene {
public:
    bool init() override;
};
