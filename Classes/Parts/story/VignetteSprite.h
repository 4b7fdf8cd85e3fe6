#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

/// One of the five little scenes behind the last credits, in dots from its ground line. It fades in over the one
/// before and plays by itself.
class VignetteSprite final : public engine::Sprite {
public:
    /// Counted from 0; any other number gives an empty one.
    static VignetteSprite* create(int index);

private:
    void playMeadow();
    void playShore();
    void playSquare();
    void playGrave();
    void playHammerAtRest();
    static void onCredit3HeadmanUpdate(engine::Sprite* headman);

    // Pictures are named by what follows "event_ep3_cleared_".
    engine::Sprite* addBackdrop(std::string_view name);
    engine::Sprite* addProp(std::string_view name, float tileX);
    engine::Sprite* addActor(std::string_view name, float tileX, float secondsPerFrame);
    engine::Sprite* addFadingIn(engine::Sprite* picture, std::uint8_t opacity = 255);
};
