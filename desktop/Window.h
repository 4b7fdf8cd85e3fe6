#pragma once

#include <SDL.h>

#include <string>

#include "engine/core/Geometry.h"

namespace desktop {

/// The game's window, with an OpenGL ES 2.0 context current on it.
class Window {
public:
    /// Opens hidden, at the largest whole multiple of `area` that fits the display. Throws std::runtime_error when
    /// there is no display or no OpenGL.
    explicit Window(engine::Size area);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void show(const std::string& title, const std::string& iconAsset);
    /// Puts what was drawn on the screen.
    void present() { SDL_GL_SwapWindow(_window); }

    /// In the screen's real pixels, of which a dense display has several to each of the mouse's.
    engine::Size pixelSize() const;
    engine::Vec2 toPixels(int mouseX, int mouseY) const;

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

}  // namespace desktop
