/*
 * Checks small helpers of the game: sorting angles into sides, laying out an item, clipping, the
 * physics layer and its unit conversions. Plain values are compared directly. Clipping and physics
 * are drawn in a running TestGame and probed at single pixels through colorAt.
 */
#include "Classes/Layers/B2MainLayer.h"
#include "Classes/Parts/RpgItem.h"
#include "Classes/Utils/B2Utils.h"
#include "Classes/Utils/DirectionData.h"
#include "Classes/Utils/Ex/ClippingNodeEx.h"
#include "Classes/Utils/Utils.h"
#include "tests/frame/Blank.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};

// Takes a point in design units, with y upwards, and reads an image of two pixels per unit whose
// rows run downwards. With a height of 960, {90, 90} is column 180 in row 960 - 1 - 180 = 779.
Color colorAt(const Image& image, Vec2 design) {
    return image.at(static_cast<int>(design.x * 2), image.height - 1 - static_cast<int>(design.y * 2)).rgb;
}

TEST(DirectionData, SortsAnAngleIntoASideAndACorner) {
    // At rate 1 the sides meet at 45, 135, 225 and 315 degrees, and the 10 passed below is how far
    // a corner reaches from there, edge included: 55 is still in corner 1, 55.001 is not. At rate
    // 0 sides 0 and 1 are left, meeting at 180 and 360, so 355 is 5 away and gets corner 3.
    const struct {
        float rotation, rate;
        int direction, corner;
    } cases[] = {
        {90, 1, 0, 0},  {45, 1, 0, 1},  {44, 1, 3, 1},  {55, 1, 0, 1},  {55.001f, 1, 0, 0},
        {130, 1, 0, 2}, {135, 1, 2, 2}, {225, 1, 1, 4}, {315, 1, 3, 3}, {300, 1, 1, 0},
        {350, 1, 3, 0}, {20, 0, 0, 0},  {180, 0, 1, 2}, {355, 0, 1, 3},
    };
    LogCapture log;
    for (const auto& c : cases) {
        const DirectionData* data = DirectionData::create(c.rotation, 10, c.rate);
        EXPECT_EQ(data->getDirection(), c.direction) << c.rotation;
        EXPECT_EQ(data->getObDirection(), c.corner) << c.rotation;
    }
    // Drops whatever the loop logged, so that the line checked below comes from the box lookup.
    log.lines.clear();
    EXPECT_EQ(Utils::getDirectionWithBox({1, 1}, {5, 2}, {40, 10}, 1)->getObDirection(), DirectionData::kLowerLeft);
    EXPECT_THAT(log.lines, ElementsAre("左下"));
}

TEST(RpgItem, LaysItsChildrenOutFromItsAnchor) {
    TestGame game;
    auto* item = make<RpgItem>();
    const auto places = [item] {
        std::vector<Vec2> found;
        for (const Node* child : item->getChildren()) found.push_back(child->getPosition());
        return found;
    };
    // These fit a 100 by 50 item anchored in its middle: the lower left corner is {-50, -25}, and
    // the other two children stand 10 and 20 in from the left at half height.
    EXPECT_THAT(places(), ElementsAre(Vec2{-50, -25}, Vec2{-40, 0}, Vec2{-30, 0}));
    item->setAnchorPoint({1, 0});
    item->setContentSize({60, 20});
    // Anchored at its lower right, the 60 by 20 item starts at {-60, 0}, with half height at 10.
    // Both setters have to move the children.
    EXPECT_THAT(places(), ElementsAre(Vec2{-60, 0}, Vec2{-50, 10}, Vec2{-40, 10}));
    EXPECT_EQ(item->getChildByTag(RpgItem::kTagPanel)->getContentSize(), (Size{60, 20}));
}

TEST(ClippingNodeEx, ClipsToItsStencilAndInvertedShowsOnlyItsRectangle) {
    TestGame game;
    auto* clipper = openBlankScene(game)->addChild(ClippingNodeEx::create(ColorLayer::create(kWhite, 255, {100, 100})));
    clipper->addChild(ColorLayer::create(kRed));
    // Draws a fresh frame on each call. The first point lies inside the 100 by 100 stencil, the
    // other two outside.
    const auto probe = [&] {
        const Image image = game.draw();
        return std::vector{colorAt(image, {90, 90}), colorAt(image, {150, 150}), colorAt(image, {220, 220})};
    };
    EXPECT_THAT(probe(), ElementsAre(kRed, kBlack, kBlack));
    clipper->setInverted(true);
    EXPECT_THAT(probe(), ElementsAre(kBlack, kRed, kRed));
    clipper->setStencilRect({{50, 50}, {200, 200}});
    EXPECT_THAT(probe(), ElementsAre(kBlack, kRed, kBlack));
}

// Writes each contact as a sign, so that the number and order of touches can be compared as one
// string.
struct PhysicsScreen : B2MainLayer {
    void beginContact(b2Contact*) override { contacts += '+'; }
    void endContact(b2Contact*) override { contacts += '-'; }

    void addBox(b2BodyType type, Vec2 middle) {
        b2BodyDef body;
        body.type = type;
        body.position = B2Utils::toMeters(middle);
        b2PolygonShape shape;
        // Box2D takes half the width and height, so 16 makes a box of 32 by 32 pixels.
        shape.SetAsBox(B2Utils::toMeter(16), B2Utils::toMeter(16));
        getWorld()->CreateBody(&body)->CreateFixture(&shape, 1);
    }

    std::string contacts;
};

TEST(B2MainLayer, BodiesFallTouchAndAreDrawn) {
    TestGame game;
    auto* screen = openBlankScene(game)->addChild(make<PhysicsScreen>());
    screen->initPhysics();
    screen->addBox(b2_staticBody, {160, 100});
    screen->addBox(b2_dynamicBody, {160, 300});
    b2World* world = screen->getWorld();
    for (int frame = 0; frame < 120; ++frame) world->Step(1.0f / 60, 8, 3);

    // Box2D puts new bodies at the head of its list, so this is the falling box, made last.
    b2Body* fallen = world->GetBodyList();
    // Two seconds are enough to come to rest: the lower box's middle at 100, plus half of each
    // box, 16 + 16, gives 132.
    EXPECT_NEAR(B2Utils::toPixels(fallen->GetPosition()).y, 132, 1);
    const Image image = game.draw();
    EXPECT_NE(colorAt(image, {160, 140}), kBlack);
    EXPECT_EQ(colorAt(image, {160, 160}), kBlack);
    // Destroying a touching body ends its contact, which brings the "-" after the "+" of the
    // landing.
    world->DestroyBody(fallen);
    EXPECT_EQ(screen->contacts, "+-");
}

TEST(B2Utils, ConvertsAngles) {
    EXPECT_FLOAT_EQ(B2Utils::toRadian(90), b2_pi / 2);
    EXPECT_FLOAT_EQ(B2Utils::toDegrees(b2_pi), 180);
}

}  // namespace
