/*
 * Draws small scenes into a headless context and checks the pixels that come back. A test builds
 * nodes on the stage, calls draw(), which stores the framebuffer in _picture, and then probes
 * single design points with at() or counts pixels of one colour. Expected colours and positions
 * follow from the fixture's sheet of 8-texel squares, each 4 points wide. Some tests count draw
 * calls or read the log instead.
 */
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/platform/HeadlessContext.h"
#include "engine/render/PhysicsDebugDraw.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

// Allows a difference of 1 in each channel, since blending rounds.
MATCHER_P(Is, color, "is " + format("(%d, %d, %d)", color.r, color.g, color.b)) {
    return std::abs(arg.r - color.r) <= 1 && std::abs(arg.g - color.g) <= 1 && std::abs(arg.b - color.b) <= 1;
}

class Drawing : public Stage {
protected:
    // Draws without moving the clock. The returned reference is to _picture, which the next draw()
    // overwrites, so a test that compares two pictures must copy the first.
    const Image& draw() {
        _director.draw();
        return _picture = readFramebuffer(64, 96);
    }

    /// The colour just above and to the right of a design point in the last picture.
    Color at(int x, int y) const { return _picture.at(2 * x, 95 - 2 * y).rgb; }

    /// Puts the node's bottom left corner at the point.
    template <class T>
    static T* place(Node* parent, T* node, Vec2 corner, int order = 0) {
        node->setAnchorPoint({0, 0});
        node->setPosition(corner);
        return parent->addChild(node, order);
    }

    // Optional so that a test can replace the context midway with emplace. As a member of the
    // derived class it is created after the Stage constructor has run and destroyed before the
    // Stage members.
    std::optional<HeadlessContext> _context{std::in_place, 64, 96};
    Image _picture;
};

// The parent covers x 4 to 8, the green behind it 2 to 6, the green in front 6 to 10 and the blue
// 7 to 11. At x = 7 both front children overlap with equal order, so the later one shows.
TEST_F(Drawing, NegativeOrdersGoBehindTheParentAndLaterArrivalsInFront) {
    Sprite* parent = place(_scene, Sprite::create("red"), {4, 4});
    place(parent, Sprite::create("green"), {-2, 0}, -1);
    place(parent, Sprite::create("green"), {2, 0});
    place(parent, ColorLayer::create(kBlue, 255, {4, 4}), {3, 0});
    draw();
    EXPECT_THAT(at(3, 5), Is(kGreen));
    EXPECT_THAT(at(5, 5), Is(kRed));
    EXPECT_THAT(at(6, 5), Is(kGreen));
    EXPECT_THAT(at(7, 5), Is(kBlue));
}

// The tint halves red to 128 and the opacity halves it again to 64, letting 127 of the blue
// through. The sprite's child stays pure red. The item's 128 multiplies with its picture's 128 to
// about a quarter: 64 red over 191 blue.
TEST_F(Drawing, ColourAndOpacityBlendAndPassOnlyFromAnItemToItsPictures) {
    _scene->addChild(ColorLayer::create(kBlue));
    Sprite* faded = place(_scene, Sprite::create("red"), {0, 0});
    faded->setColor({128, 255, 255});
    faded->setOpacity(128);
    place(faded, Sprite::create("red"), {4, 0});
    place(_scene, PictureItem::create(ColorLayer::create(kRed, 128, {4, 4}), nullptr, nullptr, {}), {8, 0})
        ->setOpacity(128);
    draw();
    EXPECT_THAT(at(1, 1), Is(Color{64, 0, 127}));
    EXPECT_THAT(at(5, 1), Is(kRed));
    EXPECT_THAT(at(9, 1), Is(Color{64, 0, 191}));
}

// The frame is an 8-texel square in the top right of a 16-texel source, so its red starts 4 points
// right and 4 up. Mirrored, it fills x 0 to 4 instead. The pixel count shows that nothing else is
// drawn.
TEST_F(Drawing, ATrimmedFrameKeepsItsPlaceAlsoWhenMirrored) {
    place(_scene, Sprite::create("red_top_right"), {0, 0});
    place(_scene, Sprite::create("red_top_right"), {0, 10})->setFlipX(true);
    const Image& picture = draw();
    EXPECT_THAT(at(4, 4), Is(kRed));
    EXPECT_THAT(at(3, 14), Is(kRed));
    EXPECT_EQ(std::ranges::count(picture.pixels, Rgba{kRed}), 2 * 8 * 8);
}

// The first line is 4 + 8 = 12 points wide and the second 4, so the second starts at 0, (12 - 4) /
// 2 = 4 or 12 - 4 = 8. The widest line stays where it is, with its green at x = 4.
TEST_F(Drawing, ALabelAlignsItsLines) {
    Label* label = place(_scene, Label::create("aあ\na", "test.fnt"), {0, 0});
    for (const auto& [alignment, x] :
         {std::pair{TextAlignment::Left, 0}, {TextAlignment::Center, 4}, {TextAlignment::Right, 8}}) {
        label->setAlignment(alignment);
        draw();
        EXPECT_THAT(at(x, 0), Is(kRed));
        EXPECT_THAT(at(x + 4, 0), Is(kBlack));
        EXPECT_THAT(at(4, 5), Is(kGreen));
    }
}

TEST_F(Drawing, TilesMeetWithoutSeamsAtAnyOffsetAndScale) {
    TileMap* map = _scene->addChild(TileMap::create("test.tmx"));
    EXPECT_EQ(map->getContentSize(), (Size{12, 8}));
    draw();
    EXPECT_THAT(at(1, 5), Is(kGreen));
    EXPECT_THAT(at(1, 1), Is(kRed));

    // Scales from 7 to 7.91 and shifts of 1/64 point put tile edges between pixels. The green tile
    // is at most 4 * 7.91 = 31.64 points wide and starts at -33 or further left, so it stays out
    // of view and a pixel that is not red is a seam.
    for (int i = 0; i < 64; ++i) {
        map->setScale(7 + 0.13f * static_cast<float>(i % 8));
        map->setPosition(Vec2{-33, -1} - Vec2{1, 1} * (static_cast<float>(i) / 64));
        ASSERT_EQ(std::ranges::count(draw().pixels, Rgba{kRed}), 64 * 96) << "step " << i;
    }
}

// The outer mask covers x 0 to 12; the inner one is blue from 0 to 4 and clear from 4 to 8. The
// green sprite stands outside both nodes and must show in every row, which proves that clipping
// ends with its node.
TEST_F(Drawing, ClippingNestsInvertsAndTestsAlpha) {
    ClippingNode* outer = _scene->addChild(ClippingNode::create(ColorLayer::create(kWhite, 255, {12, 4})));
    Sprite* mask = Sprite::create("blue_then_clear");
    mask->setAnchorPoint({0, 0});
    ClippingNode* inner = outer->addChild(ClippingNode::create(mask));
    inner->addChild(ColorLayer::create(kRed));
    place(_scene, Sprite::create("green"), {20, 0});
    const auto row = [this] { return draw(), std::vector{at(1, 1), at(5, 1), at(9, 1), at(13, 1), at(21, 1)}; };

    // Without a threshold the clear half of the mask counts too, so x = 5 is red.
    EXPECT_EQ(row(), (std::vector{kRed, kRed, kBlack, kBlack, kGreen}));
    inner->setAlphaThreshold(0.5f);
    EXPECT_EQ(row(), (std::vector{kRed, kBlack, kBlack, kBlack, kGreen}));
    // Inverting opens what the inner mask left out, but x = 13 stays black because the outer mask
    // still applies.
    inner->setInverted(true);
    EXPECT_EQ(row(), (std::vector{kBlack, kRed, kRed, kBlack, kGreen}));
}

TEST_F(Drawing, NeighboursShareADrawCallAndWhatIsOffScreenMakesNone) {
    // Sprites and plain layers alternate, so a single call is possible only if both kinds can go
    // into one batch. At x = 40 they lie beyond the 32-point width; moving the scene by -20 brings
    // them to 20.
    for (int i = 0; i < 100; ++i) {
        place(_scene, Sprite::create("red"), {40, 0});
        place(_scene, ColorLayer::create(kBlue, 255, {4, 4}), {40, 0});
    }
    draw();
    EXPECT_EQ(Renderer::instance().getDrawCalls(), 0);
    _scene->setPositionX(-20);
    draw();
    EXPECT_EQ(Renderer::instance().getDrawCalls(), 1);
}

// The scale is the smaller of 64 / 32 and 48 / 48, that is 1. The design area is then 32 x 48
// pixels with borders of (64 - 32) / 2 = 16, and the oversized layer must not spill into them.
TEST_F(Drawing, TheDesignAreaIsCentredBetweenBlackBorders) {
    View::shared().setFrameSize({64, 48});
    place(_scene, ColorLayer::create(kRed, 255, {200, 200}), {-50, -50});
    const Image& picture = draw();
    EXPECT_EQ(std::ranges::count(picture.pixels, Rgba{kRed}), 32 * 48);
    EXPECT_THAT(picture.at(15, 95).rgb, Is(kBlack));
    EXPECT_THAT(picture.at(16, 95).rgb, Is(kRed));
}

TEST_F(Drawing, ALostContextGivesTheSamePicture) {
    _scene->addChild(TileMap::create("test.tmx"));
    place(_scene, Label::create("aあ", "test.fnt"), {3, 20})->setRotation(20);
    // This has to be a copy, because the next draw() replaces the picture that the reference
    // names.
    const Image before = draw();
    _context.emplace(64, 96);
    Renderer::instance().forgetContext();
    EXPECT_EQ(draw().pixels, before.pixels);
    // Rules out that two empty pictures were found equal.
    EXPECT_THAT(at(1, 1), Is(kRed));
}

TEST_F(Drawing, ACrossFadeMixesTheTwoScenes) {
    _scene->addChild(ColorLayer::create(kRed));
    Scene* next = Scene::create();
    next->addChild(ColorLayer::create(kBlue, 255, {32, 10}));
    _director.replaceScene(CrossFade{next, 0.2f});
    // The first frame only starts the fade and the second takes it 0.1 of 0.2 seconds along, to an
    // even mix. The new scene is blue only up to y = 10, so higher up the red mixes with black.
    step(0.1, 2);
    draw();
    EXPECT_THAT(at(5, 5), Is(Color{128, 0, 127}));
    EXPECT_THAT(at(5, 40), Is(Color{128, 0, 0}));
}

TEST_F(Drawing, AnOffScreenTargetHoldsAPhysicsWorldAndSavesAsJpeg) {
    b2World world({0, 0});
    const b2BodyDef body;
    b2CircleShape ball;
    ball.m_p = {1, 1};
    ball.m_radius = 0.5f;
    world.CreateBody(&body)->CreateFixture(&ball, 1);
    // At 10 points a metre the ball has its centre at (10, 10) and a radius of 5 points: (8, 12)
    // lies inside and (16, 10) outside.
    PhysicsDebugDraw debugDraw(10);
    debugDraw.SetFlags(b2Draw::e_shapeBit);
    world.SetDebugDraw(&debugDraw);

    RenderTarget target({64, 96});
    target.capture({32, 48}, [&](Renderer& renderer) { debugDraw.draw(world, renderer, {}); });
    // Stored in _picture so that at() reads the target instead of the screen.
    _picture = target.readPixels();
    EXPECT_GT(at(8, 12).g, 100);
    EXPECT_THAT(at(16, 10), Is(kBlack));

    ASSERT_TRUE(_picture.saveJpeg(_assets.path() + "shot.jpg"));
    EXPECT_THAT(files::read(_assets.path() + "shot.jpg"), testing::Optional(testing::StartsWith("\xFF\xD8\xFF")));
}

TEST_F(Drawing, ASheetWithDamagedPixelsIsLoggedOnceAndDrawnAsNothing) {
    // The fixture has already registered the frames, so the sprite is still found. Fifty bytes
    // keep the PNG signature and its 25-byte header chunk but not the pixels, so the damage shows
    // only when these are decoded.
    _assets.write("sheet.png", files::readAsset("sheet.png").value_or("").substr(0, 50));
    place(_scene, Sprite::create("red"), {0, 0});
    draw();
    draw();
    EXPECT_EQ(Renderer::instance().getDrawCalls(), 0);
    EXPECT_THAT(_log.lines, testing::ElementsAre(testing::HasSubstr("sheet.png")));
}

}  // namespace
}  // namespace engine
