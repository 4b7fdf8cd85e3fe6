#pragma once

#include <box2d/box2d.h>

#include <memory>

#include "Classes/Layers/ZQVBaseLayer.h"
#include "engine/render/PhysicsDebugDraw.h"

class ZQVContactListener;

/// Base for a screen with a rigid-body world. It draws the world's shapes and tells the subclass of its contacts.
class B2MainLayer : public ZQVBaseLayer {
public:
    B2MainLayer();
    ~B2MainLayer() override;

    virtual void initPhysics();
    virtual void setContactListener(std::unique_ptr<ZQVContactListener> listener);
    /// Null until `initPhysics`.
    b2World* getWorld() const { return _world.get(); }

    virtual void beginContact(b2Contact* contact) = 0;
    virtual void endContact(b2Contact* contact) = 0;

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& toScreen) override;

private:
    // The world comes last so that it goes first: it points at the other two.
    std::unique_ptr<engine::PhysicsDebugDraw> _debugDraw;
    std::unique_ptr<ZQVContactListener> _contactListener;
    std::unique_ptr<b2World> _world;
};

/// Passes a world's contacts on to its layer.
class ZQVContactListener : public b2ContactListener {
public:
    explicit ZQVContactListener(B2MainLayer* layer) : _layer(layer) {}

    void BeginContact(b2Contact* contact) override {
        if (_layer) _layer->beginContact(contact);
    }
    void EndContact(b2Contact* contact) override {
        if (_layer) _layer->endContact(contact);
    }

private:
    B2MainLayer* _layer;
};
