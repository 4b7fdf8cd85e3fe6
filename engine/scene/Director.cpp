/*
 * Steps the game by one frame in update and paints it separately in draw. An update measures the
 * time step, ticks the scheduler, then either swaps in a waiting scene or moves a running fade
 * along, and frees the frame's released nodes last. A replaced scene exits and is cleaned up at
 * the swap, yet _leaving retains it so that drawScene can lay the new one over it until the fade
 * ends.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/actions/Scheduler.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace engine {

// Allocated and never deleted, so the scene it holds is not torn down during static destruction.
Director& Director::instance() {
    static auto& director = *new Director;
    return director;
}

void Director::stopAnimation() {
    _isAnimating = false;
    _wasStopped = true;
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
    swapScene();
}

void Director::replaceScene(CrossFade transition) {
    // A scene that is overtaken before its turn never comes on stage, but may hold cycles all the same.
    if (_next.scene && _next.scene != transition.scene) _next.scene->cleanup();
    _next = std::move(transition);
}

void Director::update() {
    if (!_isAnimating) return;
    const float dt = measureDelta();
    Scheduler::instance().tick(dt);
    if (_next.scene) {
        swapScene();
    } else if (_isEnteringScene) {
        advanceFade(dt);
    }
    // Freeing nodes stops their tasks, so the scheduler is swept after the pool.
    drainAutoreleasePool();
    Scheduler::instance().sweep();
}

float Director::measureDelta() {
    const double now = platform().clock->steadySeconds();
    // The stored time moves on even when the result is dropped, so the frame after a restart
    // measures from here and not from before the stop.
    const double delta = now - std::exchange(_lastFrameTime, now);
    return _wasStopped.exchange(false) ? 0 : std::clamp(static_cast<float>(delta), 0.0f, kLongestFrame);
}

void Director::swapScene() {
    // _next is emptied before any callback runs, so a replacement asked for in onEnter waits for
    // the next update.
    const CrossFade next = std::exchange(_next, {});
    if (next.scene == _scene) return;
    if (_scene) {
        _scene->onExit();
        _scene->cleanup();
    }
    _leaving = {std::exchange(_scene, next.scene), next.seconds};
    _fadeElapsed = 0;
    _isEnteringScene = true;
    _scene->onEnter();
    advanceFade(0);
}

void Director::advanceFade(float dt) {
    _fadeElapsed += dt;
    if (_leaving.scene && !hasReached(_fadeElapsed, _leaving.seconds)) return;
    _leaving = {};
    _isEnteringScene = false;
    _scene->onTransitionFinished();
}

void Director::draw() {
    if (!_view) return;
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(_view->getViewport(), _view->getDesignSize());
    drawScene(renderer);
    renderer.flush();
}

void Director::drawScene(Renderer& renderer) {
    if (!_scene) return;
    if (!_leaving.scene) return _scene->visit(renderer, {});

    _leaving.scene->visit(renderer, {});
    RenderTarget arriving(_view->getViewport().size);
    arriving.capture(getWinSize(), [this](Renderer& into) { _scene->visit(into, {}); });
    // The scene is flattened first, so its overlapping nodes fade as one picture. Half a second
    // into a fade of two gives 63.
    arriving.draw(renderer, {{}, getWinSize()}, static_cast<std::uint8_t>(255 * _fadeElapsed / _leaving.seconds));
}

}  // namespace engine
