#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/HeadlessContext.h"
#include "engine/platform/Simulated.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Recorder.h"

namespace drive {

struct Options {
    /// Noon UTC, so that a short run stays within one day in nearly every time zone.
    static constexpr std::int64_t kDefaultNow = 1'700'049'600;

    std::string saveFolder{};
    std::string assetFolder{};
    std::string language = "en";
    std::uint32_t seed = 1;
    std::int64_t now = kDefaultNow;  ///< Unix seconds at the launch.
};

/// A request that the driver turned down before it changed anything.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The headless host: it runs the game frame by frame on a simulated clock and a seeded random source, and records what
/// the game does. The game's singletons last as long as the process, so a process has one driver.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kSurfaceWidth = 640;
    static constexpr int kSurfaceHeight = 960;

    /// Launches the game, which leaves its first scene on stage.
    explicit Driver(const Options& options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Runs frames without drawing. While the game has stopped its loop, only the clock moves.
    void step(int frames = 1);
    /// Moves the clock without running a frame.
    void passTime(double seconds) { _clock->advance(seconds); }

    /// In design pixels from the bottom left. No frame runs.
    void touch(engine::TouchPhase phase, engine::Vec2 location);
    void down(engine::Vec2 location) { touch(engine::TouchPhase::Began, location); }
    void move(engine::Vec2 location) { touch(engine::TouchPhase::Moved, location); }
    void up(engine::Vec2 location) { touch(engine::TouchPhase::Ended, location); }
    /// Down, a frame, up, a frame.
    void tap(engine::Vec2 location);

    void back();
    void background();
    void foreground();
    void loseContext();
    /// Queues a platform dialog's answer; the next frame delivers it.
    void answer(int tag, bool isPositive);

    /// Each opens its scene as the screens would and runs until it is on stage. They throw Refused for an id that does
    /// not exist, and while the loop is stopped.
    void battle(int questId, int detailId);
    void story(int scenarioId);
    void hub();
    /// The same for any scene.
    void open(engine::Scene* scene);

    /// Makes a GL context current, unless there is one already. Drawing does this by itself.
    void needGraphics();
    /// Draws the running scene at 640 x 960.
    engine::Image draw();
    /// Draws into a PNG file and returns the number of draw calls.
    int shot(const std::string& path);

    engine::Scene* scene() const;
    std::int64_t frame() const { return _frame; }
    Recorder& recorder() const { return *_recorder; }

private:
    void requireRunningLoop() const;

    std::shared_ptr<Recorder> _recorder = std::make_shared<Recorder>();
    std::shared_ptr<engine::ManualClock> _clock;
    std::unique_ptr<engine::HeadlessContext> _context;
    std::int64_t _frame = 0;
};

}  // namespace drive
