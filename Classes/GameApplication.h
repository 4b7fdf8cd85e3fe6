#pragma once

#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"

/// The area that every screen is laid out in, in design pixels.
inline constexpr engine::Size kDesignSize{320, 480};

/// Starts the game, and follows it into the background and back.
class GameApplication final : private engine::Application {
public:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

/// What every host calls when it has a drawing surface of that many pixels. The first call launches the game and leaves
/// the title on stage; a later one means that the GL context was lost, and rebuilds what was on it.
void startRenderer(int width, int height);
