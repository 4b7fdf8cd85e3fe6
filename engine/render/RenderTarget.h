#pragma once

#include <functional>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;

/// An off-screen picture with a depth and stencil buffer. It lives on the current GL context: use it and let it go
/// within a frame.
class RenderTarget {
public:
    /// In pixels; fractions are dropped.
    explicit RenderTarget(Size size);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    /// Clears the target to black and keeps what `paint` draws of a design area of that size.
    void capture(Size area, const std::function<void(Renderer&)>& paint);

    Image readPixels() const;
    void draw(Renderer& renderer, Rect box, std::uint8_t opacity) const;

private:
    Texture _texture;
    unsigned _depthStencil = 0;
    unsigned _framebuffer = 0;
};

/// The bottom left corner of the framebuffer that is bound now.
Image readFramebuffer(int width, int height);

}  // namespace engine
