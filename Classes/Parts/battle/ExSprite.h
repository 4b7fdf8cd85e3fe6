#pragma once

#include "engine/scene/Sprite.h"

/// A sprite that can be paused together with what it carries.
class ExSprite : public engine::Sprite {
public:
    /// Holds the actions and timers of the sprite and of its direct children.
    void pauseSprite();
    void resumeSprite();
    virtual void removeSprite() { removeFromParent(); }
};
