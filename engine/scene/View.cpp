/*
 * Fits the design area into the surface and takes touches back through the same viewport, so input
 * matches the picture.
 */
#include "engine/scene/View.h"

#include <algorithm>
#include <cmath>

namespace engine {

View& View::shared() {
    static View view;
    return view;
}

Rect View::getViewport() const {
    if (_designSize.width <= 0 || _designSize.height <= 0) return {{}, _frameSize};
    // The smaller ratio keeps both sides inside: 640x960 on 1080x1920 scales by 1.6875 to
    // 1080x1620, 150 pixels up.
    const float scale = std::min(_frameSize.width / _designSize.width, _frameSize.height / _designSize.height);
    // At least one pixel, because toDesign divides by this size.
    const Size size{std::max(1.0f, std::round(_designSize.width * scale)),
                    std::max(1.0f, std::round(_designSize.height * scale))};
    return {{std::floor((_frameSize.width - size.width) / 2), std::floor((_frameSize.height - size.height) / 2)}, size};
}

Vec2 View::toDesign(Vec2 pixel) const {
    const Rect viewport = getViewport();
    const Vec2 inside = Vec2{pixel.x, _frameSize.height - pixel.y} - viewport.origin;
    return {inside.x * _designSize.width / viewport.size.width, inside.y * _designSize.height / viewport.size.height};
}

}  // namespace engine
