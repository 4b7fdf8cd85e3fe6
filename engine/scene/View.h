#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The host's drawing surface, and the design area that is shown whole and centred on it with black borders around.
class View {
public:
    static View& shared();

    /// In the surface's pixels.
    Size getFrameSize() const { return _frameSize; }
    void setFrameSize(Size size) { _frameSize = size; }

    Size getDesignSize() const { return _designSize; }
    void setDesignSize(Size size) { _designSize = size; }

    /// Where the design area lies on the surface, in whole pixels from the bottom left.
    Rect getViewport() const;
    /// From a surface pixel, counted from the top left as hosts do, to design pixels.
    Vec2 toDesign(Vec2 pixel) const;

private:
    Size _frameSize;
    Size _designSize;
};

}  // namespace engine
