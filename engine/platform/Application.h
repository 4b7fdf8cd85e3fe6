#pragma once

namespace engine {

/// What a game derives from to hear of its launch and of going to the background and back. A process has one.
class Application {
public:
    /// Null before the launch.
    static Application* current() { return _current; }

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Sets up the director and gives it the first scene. False when the game cannot start.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

    /// What hosts call. Systems like to say the same thing twice; the handlers hear only of changes.
    void setInBackground(bool inBackground) {
        if (inBackground == _inBackground) return;
        _inBackground = inBackground;
        inBackground ? onEnterBackground() : onEnterForeground();
    }
    bool isInBackground() const { return _inBackground; }

protected:
    Application() { _current = this; }
    virtual ~Application() { _current = nullptr; }

private:
    static inline Application* _current = nullptr;
    bool _inBackground = false;
};

}  // namespace engine
