/*
 * Creates the physics world of a layer, routes its contacts back to that layer and draws its
 * shapes and joints through a debug drawer. The world holds plain pointers to the drawer and the
 * listener, while the layer owns all three.
 */
#include "Classes/Layers/B2MainLayer.h"

#include "Classes/Utils/B2Utils.h"

namespace {

constexpr float kGravity = -15;  // metres per second squared

}  // namespace

B2MainLayer::B2MainLayer() = default;
B2MainLayer::~B2MainLayer() = default;

void B2MainLayer::initPhysics() {
    _world = std::make_unique<b2World>(b2Vec2(0, kGravity));
    _world->SetAllowSleeping(false);
    _world->SetContinuousPhysics(true);

    _debugDraw = std::make_unique<engine::PhysicsDebugDraw>(B2Utils::getRatio());
    _debugDraw->SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    _world->SetDebugDraw(_debugDraw.get());

    setContactListener(std::make_unique<ZQVContactListener>(this));
}

void B2MainLayer::setContactListener(std::unique_ptr<ZQVContactListener> listener) {
    _contactListener = std::move(listener);
    // Before initPhysics there is no world to tell, and initPhysics then installs its own listener
    // over this one.
    if (_world) _world->SetContactListener(_contactListener.get());
}

void B2MainLayer::draw(engine::Renderer& renderer, const engine::Transform& toScreen) {
    if (_world) _debugDraw->draw(*_world, renderer, toScreen);
}
