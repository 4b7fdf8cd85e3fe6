/*
 * Draws its children only where a separate stencil node has drawn, or only where it has not when
 * inverted. Each visit opens a StencilLayer, draws the stencil into it as a mask, then draws the
 * content clipped by it. The stencil's scene events are passed on by hand.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/core/Log.h"
#include "engine/render/StencilLayer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

void warnOnceOfNesting() {
    static bool hasWarned = false;
    // With no stencil bits at all it stays silent and does not use up the one warning.
    if (StencilLayer::capacity() < 1 || std::exchange(hasWarned, true)) return;
    log("Nesting more than %d stencils is not supported. "
        "Everything will be drawn without stencil for this node and its childs.",
        StencilLayer::capacity());
}

}  // namespace

bool ClippingNode::init(Node* stencil) {
    _stencil = stencil;
    return Node::init();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

void ClippingNode::onExit() {
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil) _stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentToScreen) {
    if (!isVisible()) return;
    if (!StencilLayer::isAvailable()) {
        warnOnceOfNesting();
        return Node::visit(renderer, parentToScreen);
    }
    if (!_stencil || !_stencil->isVisible()) {
        // An empty mask hides nothing when inverted and everything otherwise.
        if (_inverted) Node::visit(renderer, parentToScreen);
        return;
    }
    // The layer must live until the content is drawn; its destructor ends the clipping.
    StencilLayer layer(renderer, _inverted);
    resetLayer(layer);
    layer.beginMask(_alphaThreshold);
    // The stencil sits in this node's space, so this node's transform is applied here, whereas
    // Node::visit is given the parent's.
    _stencil->visit(renderer, parentToScreen * toParent());
    layer.beginContent();
    Node::visit(renderer, parentToScreen);
}

void ClippingNode::resetLayer(StencilLayer& layer) {
    layer.reset({{}, Director::instance().getWinSize()});
}

}  // namespace engine
