#pragma once

#include "engine/scene/ClippingNode.h"

/// A clipping node that resets its stencil layer over a chosen rectangle instead of the whole window.
class ClippingNodeEx : public engine::ClippingNode {
public:
    static ClippingNodeEx* create(Node* stencil = nullptr) { return engine::make<ClippingNodeEx>(stencil); }
    ClippingNodeEx();

    /// The reset reaches from the origin to the point (width, height), in design pixels.
    engine::Rect getStencilRect() const { return _stencilRect; }
    void setStencilRect(engine::Rect rect) { _stencilRect = rect; }

    void visit(engine::Renderer& renderer, const engine::Transform& parentToScreen) override;

protected:
    void resetLayer(engine::StencilLayer& layer) override;

private:
    engine::Rect _stencilRect;
};
