#pragma once

#include <atomic>

#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace engine {

/// Runs the frames: it owns the scene on stage, times and draws it, and changes it for the next.
class Director {
public:
    /// A stall counts as no more than this many seconds, so it never leaps the game ahead.
    static constexpr float kLongestFrame = 0.1f;

    static Director& instance();

    /// Null until the launch attaches one.
    View* getView() const { return _view; }
    void setView(View* view) { _view = view; }
    /// The design area's size.
    Size getWinSize() const { return _view ? _view->getDesignSize() : Size{}; }

    /// Texels per point, for the sheets, fonts and maps loaded from now on.
    float getContentScaleFactor() const { return _contentScaleFactor; }
    void setContentScaleFactor(float factor) { _contentScaleFactor = factor; }

    /// The seconds that a host should leave between frames.
    double getFrameInterval() const { return _frameInterval; }
    void setFrameInterval(double seconds) { _frameInterval = seconds; }

    /// Any thread may stop and restart the loop.
    void stopAnimation();
    void startAnimation() { _isAnimating = true; }
    bool isAnimating() const { return _isAnimating; }

    Scene* getRunningScene() const { return _scene; }
    /// Puts the first scene on stage, at once.
    void runWithScene(Scene* scene);
    /// Takes effect at the end of the frame.
    void replaceScene(Scene* scene) { replaceScene(CrossFade{scene, 0}); }
    void replaceScene(CrossFade transition);
    /// From the call that replaces the scene until the new one has heard that its transition finished.
    bool isChangingScene() const { return _next.scene || _isEnteringScene; }
    /// The part of that time in which the new scene is on stage.
    bool isEnteringScene() const { return _isEnteringScene; }

    /// One frame without a picture; it needs no GL. Does nothing while the loop is stopped.
    void update();
    /// Draws the scene into the view, on the current GL context.
    void draw();
    /// Draws the scene into whatever the renderer has open.
    void drawScene(Renderer& renderer);

private:
    float measureDelta();
    void swapScene();
    void advanceFade(float dt);

    View* _view = nullptr;
    float _contentScaleFactor = 1;
    double _frameInterval = 1.0 / 60;

    std::atomic<bool> _isAnimating = true;
    std::atomic<bool> _wasStopped = true;
    double _lastFrameTime = 0;

    RefPtr<Scene> _scene;
    CrossFade _next;
    bool _isEnteringScene = false;
    CrossFade _leaving;  ///< The old scene, kept only to be drawn while the new one fades in.
    float _fadeElapsed = 0;
};

}  // namespace engine
