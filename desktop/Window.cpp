/*
 * Opens the SDL window with its OpenGL ES 2.0 context and converts mouse positions into the pixels
 * that are drawn to. The order in the constructor matters: SDL reads the hints as the video
 * subsystem starts, and the context's attributes as the window is created. The window then stays
 * hidden until `show` has given it a title and an icon. The destructor takes everything down in
 * reverse.
 */
#include "desktop/Window.h"

#include <algorithm>
#include <stdexcept>

#include "desktop/Options.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"

namespace desktop {
namespace {

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void allowOnlyRealDisplays() {
    // SDL tries the names in this order. With only DISPLAY set the list is "x11,KMSDRM"; with
    // neither variable set, KMSDRM stands alone.
    std::string drivers;
    if (!environment("DISPLAY").empty()) drivers += "x11,";
    if (!environment("WAYLAND_DISPLAY").empty()) drivers += "wayland,";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, (drivers + "KMSDRM").c_str());
}

// For an area of 320 x 480 in a room of 1920 x 1080, the quotients are 6 and 2, so the answer is
// 2. A room too small for the area gives 0, which is raised to 1. Neither size may be 0, as both
// divide.
int largestMultipleThatFits(int width, int height) {
    SDL_Rect room{};
    SDL_GetDisplayUsableBounds(0, &room);
    return std::max(1, std::min(room.w / width, room.h / height));
}

}  // namespace

Window::Window(engine::Size area) {
    allowOnlyRealDisplays();
    // A small game has no business switching off the desktop's effects or its screen saver.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("There is no display to open a window on; start the game from a desktop session.");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    const int width = static_cast<int>(area.width);
    const int height = static_cast<int>(area.height);
    const int multiple = largestMultipleThatFits(width, height);
    _window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * multiple, height * multiple,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (_window) _context = SDL_GL_CreateContext(_window);
    // Also true when the window itself failed, as `_context` then stays null. A constructor that
    // throws gets no destructor call, so the subsystem is shut down here, after the error text has
    // been copied.
    if (!_context) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(engine::format("Cannot open a window with OpenGL ES 2.0: %s", reason));
    }
    SDL_SetWindowMinimumSize(_window, width, height);
    SDL_GL_SetSwapInterval(1);
    // Nothing is typed here, and an input method would keep Enter and Escape for itself.
    SDL_StopTextInput();
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::show(const std::string& title, const std::string& iconAsset) {
    SDL_SetWindowTitle(_window, title.c_str());
    const auto bytes = engine::files::readAsset(iconAsset);
    if (auto icon = bytes ? engine::Image::decodePng(*bytes, iconAsset) : std::nullopt) {
        // The surface borrows the decoded pixels, so `icon` must outlive it. SDL copies the
        // picture for the window, which is why the surface can go right after.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                                  icon->width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(_window, surface);
        SDL_FreeSurface(surface);
    }
    SDL_ShowWindow(_window);
}

engine::Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

engine::Vec2 Window::toPixels(int mouseX, int mouseY) const {
    int width = 0;
    SDL_GetWindowSize(_window, &width, nullptr);
    // A window 400 wide with 800 real pixels has a density of 2, so the mouse at (10, 20) lands on
    // (21, 41). The width's density serves both axes.
    const float density = pixelSize().width / static_cast<float>(std::max(width, 1));
    // The mouse is in the middle of its pixel.
    return engine::Vec2{static_cast<float>(mouseX) + 0.5f, static_cast<float>(mouseY) + 0.5f} * density;
}

}  // namespace desktop
