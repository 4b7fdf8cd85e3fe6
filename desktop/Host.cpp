#include "desktop/Host.h"

#include <thread>

#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace desktop {
namespace {

void setInBackground(bool inBackground) {
    Application::current()->setInBackground(inBackground);
}

}  // namespace

void Host::run() {
    Director& director = Director::instance();
    while (!_isClosed && !_standIn.wantsToQuit()) {
        SDL_Event event;
        if (!director.isAnimating() && !_needsRedraw && SDL_WaitEvent(&event)) handle(event);
        while (SDL_PollEvent(&event)) handle(event);

        if (director.isAnimating()) {
            director.update();
            draw();
            waitForNextFrame();
        } else if (_needsRedraw) {
            draw();
        }
    }
    setInBackground(true);
}

void Host::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _isClosed = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_KEYDOWN:
            if (!event.key.repeat) handleKey(event.key.keysym.sym);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // Not every desktop says so when the focus comes back, but a click proves that the player has.
            setInBackground(false);
            _finger = _standIn.dialog() ? Finger::OnDialog : Finger::OnGame;
            touch(TouchPhase::Began, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION: touch(TouchPhase::Moved, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) touch(TouchPhase::Ended, event.button.x, event.button.y);
            break;
        default: break;
    }
}

void Host::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // In this order a battle pauses first, and drops a held charge instead of swinging it.
            setInBackground(true);
            touch(TouchPhase::Cancelled);
            _needsRedraw = event.event == SDL_WINDOWEVENT_FOCUS_LOST;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: _needsRedraw = true; break;
        default: break;
    }
}

void Host::handleKey(SDL_Keycode key) {
    const bool isEnter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    if (key != SDLK_ESCAPE && !isEnter) return;
    setInBackground(false);
    if (const Dialog* dialog = _standIn.dialog()) {
        _standIn.answer(isEnter && dialog->defaultAnswer());
    } else if (!isEnter) {
        Input::instance().backKey();
    }
}

void Host::touch(TouchPhase phase, int mouseX, int mouseY) {
    _fingerLocation = View::shared().toDesign(_window.toPixels(mouseX, mouseY));
    touch(phase);
}

void Host::touch(TouchPhase phase) {
    if (_finger == Finger::OnGame) Input::instance().touch(phase, {0, _fingerLocation});
    if (_finger == Finger::OnDialog && _standIn.dialog()) {
        if (const auto answer = _standIn.dialog()->touch(phase, _fingerLocation)) _standIn.answer(*answer);
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) _finger = Finger::Up;
}

void Host::draw() {
    // Built first, so that its font is on the graphics card when the frame begins.
    Dialog* dialog = _standIn.dialog();
    View::shared().setFrameSize(_window.pixelSize());
    Director::instance().draw();
    if (dialog) {
        dialog->visit(Renderer::instance(), {});
        Renderer::instance().flush();
    }
    _window.present();
    _needsRedraw = false;
}

/// Where the display's own pace is the game's or slower, presenting has waited already and this does not.
void Host::waitForNextFrame() {
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(Director::instance().getFrameInterval()));
    // A late frame is made up for by the next, but a stall is not.
    _nextFrame = std::max(_nextFrame + interval, Clock::now() - interval);
    std::this_thread::sleep_until(_nextFrame);
}

}  // namespace desktop
