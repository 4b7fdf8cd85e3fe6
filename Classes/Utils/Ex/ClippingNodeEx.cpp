/*
 * Clears the node's stencil layer and resets it over a stored rectangle, which starts out as the
 * whole screen.
 */
#include "Classes/Utils/Ex/ClippingNodeEx.h"

#include "Classes/Utils/Utils.h"
#include "engine/core/Log.h"
#include "engine/render/StencilLayer.h"

using namespace engine;

ClippingNodeEx::ClippingNodeEx() : _stencilRect{{}, Utils::getScreenSize()} {}

void ClippingNodeEx::visit(Renderer& renderer, const Transform& parentToScreen) {
    // Asked when first drawn rather than when built, because building must work without GL.
    static bool hasChecked = false;
    if (!std::exchange(hasChecked, true) && StencilLayer::capacity() < 1) engine::log("Stencil buffer is not enabled.");
    ClippingNode::visit(renderer, parentToScreen);
}

void ClippingNodeEx::resetLayer(StencilLayer& layer) {
    // The stored size is a far corner, so the origin comes off it: (10, 20) with (100, 200) resets
    // 90 by 180.
    const auto [origin, farCorner] = _stencilRect;
    layer.clear();
    layer.reset({origin, {farCorner.width - origin.x, farCorner.height - origin.y}});
}
