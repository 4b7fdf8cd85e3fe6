/*
 * Keeps each layer registered with the input from onEnter to onExit, and fills a colour layer's
 * content box.
 */
#include "engine/scene/Layer.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace engine {

// A layer destroyed while on stage has had no onExit, so it must deregister here, or the input
// would keep a dangling pointer.
Layer::~Layer() {
    if (isOnStage()) Input::instance().remove(this);
}

void Layer::onEnter() {
    Input::instance().add(this);
    Node::onEnter();
}

void Layer::onExit() {
    Input::instance().remove(this);
    Node::onExit();
}

ColorLayer* ColorLayer::create(Color color, std::uint8_t opacity) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(opacity);
    return layer;
}

ColorLayer* ColorLayer::create(Color color, std::uint8_t opacity, Size size) {
    ColorLayer* layer = create(color, opacity);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& toScreen) {
    renderer.fillRect({{}, getContentSize()}, toScreen, getDrawColor());
}

}  // namespace engine
