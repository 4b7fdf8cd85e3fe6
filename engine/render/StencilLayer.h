#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Renderer;

/// One bit of the stencil buffer, held for as long as this lives. Layers nest: content shows only where every open
/// layer lets it.
class StencilLayer {
public:
    /// How many layers the bound framebuffer has room for.
    static int capacity();
    static bool isAvailable() { return _openLayers < capacity(); }

    /// An inverted layer shows content where the mask is not.
    StencilLayer(Renderer& renderer, bool isInverted);
    StencilLayer(const StencilLayer&) = delete;
    StencilLayer& operator=(const StencilLayer&) = delete;
    ~StencilLayer();

    /// Zeroes this layer's bit over the whole buffer.
    void clear();
    /// Makes the rectangle, in design pixels, free of any mask.
    void reset(const Rect& rect);
    /// What is drawn next makes the mask and leaves no colour. With a threshold below 1, only texels above it count.
    void beginMask(float alphaThreshold);
    /// What is drawn next is clipped.
    void beginContent();

private:
    void writeBit(bool value);

    static inline int _openLayers = 0;
    Renderer& _renderer;
    bool _isInverted;
    unsigned _bit;
};

}  // namespace engine
