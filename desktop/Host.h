#pragma once

#include <chrono>

#include "desktop/StandIn.h"
#include "desktop/Window.h"

namespace desktop {

/// The desktop's frame loop. It paces the launched game, and turns the window's events into a phone's.
class Host {
public:
    Host(Window& window, StandIn& standIn) : _window(window), _standIn(standIn) {}

    /// Returns when the player quits, with the game saved.
    void run();

private:
    /// Who has the mouse button's present press. It stays with them even if a dialog opens meanwhile.
    enum class Finger { Up, OnGame, OnDialog };

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(SDL_Keycode key);
    void touch(engine::TouchPhase phase, int mouseX, int mouseY);
    void touch(engine::TouchPhase phase);
    void draw();
    void waitForNextFrame();

    Window& _window;
    StandIn& _standIn;
    Finger _finger = Finger::Up;
    engine::Vec2 _fingerLocation;
    bool _isClosed = false;
    bool _needsRedraw = true;  ///< Matters only while the game is stopped; running, it draws every frame.
    std::chrono::steady_clock::time_point _nextFrame;
};

}  // namespace desktop
