#pragma once

#include "engine/scene/Node.h"

namespace engine {

class StencilLayer;

/// Shows its children only where another node, the stencil, would draw; or, inverted, only where it would not.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) { return make<ClippingNode>(stencil); }
    using Node::init;
    virtual bool init(Node* stencil);

    /// Placed as a child would be, though it is none.
    Node* getStencil() const { return _stencil; }
    /// Below 1, only the stencil's texels that are more opaque than this count; at 1 its whole quads do.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    void setInverted(bool inverted) { _inverted = inverted; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Transform& parentToScreen) override;

protected:
    /// Wipes what earlier nodes left in the layer, before the stencil is drawn into it.
    virtual void resetLayer(StencilLayer& layer);

private:
    RefPtr<Node> _stencil;
    float _alphaThreshold = 1;
    bool _inverted = false;
};

}  // namespace engine
