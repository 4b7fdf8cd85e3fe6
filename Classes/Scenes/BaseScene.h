#pragma once

#include "engine/scene/Scene.h"

/// Base of every scene. It delivers the Java side's answers once a frame, so they arrive whichever screen is up.
class BaseScene : public engine::Scene {
public:
    bool init() override;
    void update(float dt) override;
};
