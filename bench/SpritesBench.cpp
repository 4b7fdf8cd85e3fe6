// What the engine adds to the cost of drawing: ten thousand moving, turning, tinted sprites as nodes, against the same
// quads in hand-written GL. Run with GALLIUM_NOOP=1 to leave the rasteriser out of it.

#include <GLES2/gl2.h>

#include <cmath>
#include <numbers>

#include "bench/Apart.h"
#include "engine/io/Files.h"
#include "engine/platform/HeadlessContext.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

// Four corners each make 40,000 vertices. The 16-bit indices in spritesByHand reach 65,535, so its
// one draw call has room for 16,384 sprites at most.
constexpr int kSprites = 10'000;
constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr Size kArea{320, 480};

struct Pose {
    Vec2 position;
    float degrees;
    Color color;
};

/// Always on screen, so that culling saves the engine nothing.
Pose poseOf(int sprite, int frame) {
    const int phase = sprite + frame;
    // Sprite 100 in frame 5 stands at (705 % 320, 1305 % 480), which is (65, 345), turned by 105
    // degrees and with a red of 105. The red wraps after 255, the angle after 359.
    return {{static_cast<float>((sprite * 7 + frame) % 320), static_cast<float>((sprite * 13 + frame) % 480)},
            static_cast<float>(phase % 360),
            {static_cast<std::uint8_t>(phase), 200, 255}};
}

// Both callers create their HeadlessContext first and hold it until they return, since GL calls
// need a current context.
const SpriteFrame& setUp() {
    View::shared().setFrameSize({kWidth, kHeight});
    View::shared().setDesignSize(kArea);
    Director::instance().setView(&View::shared());
    Director::instance().setContentScaleFactor(2);
    files::setAssetFolder(BRONTELS_ASSETS);
    files::setResolutionOrder({"hd"});
    FrameCache::instance().addSheet("game_parts_1_en.plist", "game_parts_1_en.png");
    Renderer::instance().forgetContext();
    return *FrameCache::instance().find("game_enemy_01_01_01.png");
}

/// The mean of many frames, after one that loads what they need.
template <class DrawFrame>
bench::Figures timeFrames(DrawFrame drawFrame) {
    constexpr int kFrames = 200;
    // Frame 0 is left out of the time. Frames 1 to 200 are in it, and their total is divided by
    // 200.
    drawFrame(0);
    const double seconds = bench::timeOf([&] {
        for (int frame = 1; frame <= kFrames; ++frame) drawFrame(frame);
    });
    return {seconds / kFrames};
}

bench::Figures spritesAsNodes() {
    const HeadlessContext context(kWidth, kHeight);
    const SpriteFrame& picture = setUp();
    Director& director = Director::instance();
    Scene* scene = Scene::create();
    for (int i = 0; i < kSprites; ++i) scene->addChild(Sprite::create())->setFrame(&picture);
    director.runWithScene(scene);

    return timeFrames([&](int frame) {
        // Starts again at 0 in each frame, so that the nth child takes the pose of the nth quad in
        // spritesByHand.
        int index = 0;
        for (Node* sprite : scene->getChildren()) {
            const Pose pose = poseOf(index++, frame);
            sprite->setPosition(pose.position);
            sprite->setRotation(pose.degrees);
            sprite->setColor(pose.color);
        }
        director.update();
        director.draw();
        // GL may merely queue the drawing; waiting here brings its completion into the measured
        // time.
        glFinish();
    });
}

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Rgba color;
};

bench::Figures spritesByHand() {
    const HeadlessContext context(kWidth, kHeight);
    const SpriteFrame& picture = setUp();
    // An empty frame, untimed, leaves the shader and the index buffer bound.
    Renderer::instance().beginFrame(View::shared().getViewport(), kArea);
    glBindTexture(GL_TEXTURE_2D, picture.texture->glName);
    const Size size = picture.quad.box.size;
    const Vec2 low = picture.quad.uvBottomLeft;
    const Vec2 high = picture.quad.uvTopRight;
    // Sized once and rewritten in place. With no array buffer bound, the pointers below lead
    // straight into this memory and GL reads it at each glDrawElements, so the vector must not
    // grow or go away before the last frame.
    std::vector<Vertex> vertices(std::size_t{kSprites} * 4);
    glVertexAttribPointer(shaders::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
    glVertexAttribPointer(shaders::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].uv);
    glVertexAttribPointer(shaders::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].color);

    return timeFrames([&](int frame) {
        Vertex* vertex = vertices.data();
        for (int i = 0; i < kSprites; ++i) {
            const Pose pose = poseOf(i, frame);
            const float radians = pose.degrees * (std::numbers::pi_v<float> / 180);
            const float cos = std::cos(radians);
            const float sin = std::sin(radians);
            // Half the width and half the height as turned vectors. At 90 degrees, across points
            // down and up points right, so the turn is clockwise.
            const Vec2 across = Vec2{cos, -sin} * (size.width / 2);
            const Vec2 up = Vec2{sin, cos} * (size.height / 2);
            *vertex++ = {pose.position - across - up, low, {pose.color}};
            *vertex++ = {pose.position + across - up, {high.x, low.y}, {pose.color}};
            *vertex++ = {pose.position + across + up, high, {pose.color}};
            *vertex++ = {pose.position - across + up, {low.x, high.y}, {pose.color}};
        }
        glClear(GL_COLOR_BUFFER_BIT);
        // Six indices a quad, for two triangles. The null pointer is an offset of 0 into the bound
        // index buffer, which has to hold 60,000 of them.
        glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    });
}

// Initialising this array is what registers the benchmarks; its elements are not read here.
[[maybe_unused]] const benchmark::internal::Benchmark* const kBenchmarks[] = {
    bench::addApart("sprites_engine", spritesAsNodes),
    bench::addApart("sprites_floor", spritesByHand),
};

}  // namespace
