// A program of its own, because it replaces the global operator new to count calls.

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/HeadlessContext.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "tests/engine/Stage.h"

namespace {
// One count per thread, so allocations on a driver's own threads do not disturb the test.
thread_local std::size_t allocations = 0;
}

// The standard operator new[] calls this one, so arrays are counted as well.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace engine {
namespace {

TEST_F(Stage, AFrameInWhichNothingIsCreatedAllocatesNothing) {
    // Set before the context is made, because Mesa reads it when its driver starts up.
    setenv("GALLIUM_NOOP", "1", 1);
    const HeadlessContext context(64, 96);
    _scene->addChild(TileMap::create("test.tmx"));
    Label* label = _scene->addChild(Label::create("aaa", "test.fnt"));
    Sprite* sprite = _scene->addChild(Sprite::create("red"));
    sprite->runAction(act::repeatForever(act::sequence({
        act::spawn({act::easeSineOut(act::jumpBy(0.1f, {}, 4)), act::rotateBy(0.1f, 90)}),
        act::call([] { NotificationCenter::instance().post("a notification with a long name"); }),
    })));
    // The new texts are shorter than the initial "aaa", so the label never has to hold more than
    // it did at first.
    sprite->observe("a notification with a long name", [label](Ref*) { label->setString("aa"); });
    sprite->schedule("timer", 0.05f, [label](float) { label->setString("a"); });
    sprite->scheduleUpdate();

    // Plays one second and returns the allocations made in it. That is time for the 0.1 second
    // sequence and the 0.05 second timer to come round many times.
    const auto play = [this] {
        const std::size_t before = allocations;
        for (int i = 0; i < 60; ++i) {
            step(1.0 / 60);
            _director.draw();
        }
        return allocations - before;
    };
    // The order matters: the first run fills buffers and caches, and also proves that the counter
    // works. The second must then manage without allocating.
    EXPECT_GT(play(), 0);
    EXPECT_EQ(play(), 0);
}

}  // namespace
}  // namespace engine
