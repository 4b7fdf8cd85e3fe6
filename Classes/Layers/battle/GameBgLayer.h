#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

/// A quest's background: a far picture that stands still, and two repeating planes that trail behind the camera.
class GameBgLayer : public engine::Layer {
public:
    static GameBgLayer* create(int questId) { return engine::make<GameBgLayer>(questId); }
    using Layer::init;
    bool init(int questId);

    int getQuestId() const { return _questId; }
    /// A negative id hides the background.
    void setQuestId(int questId);
    /// Scrolls for a camera position in design pixels.
    void updateView(engine::Vec2 camera);

private:
    using Pair = std::array<engine::Sprite*, 2>;

    Pair addPlane(int tag);

    int _questId = 0;
    engine::Sprite* _far = nullptr;
    Pair _middleSprArr{};
    Pair _nearSprArr{};
};
