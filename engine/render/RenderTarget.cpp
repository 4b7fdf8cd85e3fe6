/*
 * Draws into a texture by pointing the shared Renderer at a framebuffer of its own for the length
 * of one capture. The result can then be read back as an Image or drawn as a quad. Whatever binds
 * another framebuffer here puts the renderer's canvas back afterwards.
 */
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The renderer binds a framebuffer only in setCanvas, so without this its next batch would land in
// the wrong one.
void rebindCanvas() {
    glBindFramebuffer(GL_FRAMEBUFFER, Renderer::instance().getCanvas().framebuffer);
}

}  // namespace

RenderTarget::RenderTarget(Size size) : _texture{static_cast<int>(size.width), static_cast<int>(size.height)} {
    _texture.glName = createGlTexture(_texture.width, _texture.height);
    glGenRenderbuffers(1, &_depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
    // One packed buffer holds both, 24 bits of depth and 8 of stencil, and is attached at both
    // points below.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, _texture.width, _texture.height);

    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.glName, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
    rebindCanvas();
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_depthStencil);
    glDeleteTextures(1, &_texture.glName);
}

void RenderTarget::capture(Size area, const std::function<void(Renderer&)>& paint) {
    Renderer& renderer = Renderer::instance();
    const Renderer::Canvas previous = renderer.getCanvas();
    const Size pixels{static_cast<float>(_texture.width), static_cast<float>(_texture.height)};
    // This first flushes the quads meant for the previous canvas. The area is stretched over the
    // whole texture, whatever its size in pixels.
    renderer.setCanvas({_framebuffer, {{}, pixels}, area});
    renderer.clear();
    paint(renderer);
    // Sends the last quads of `paint` while this framebuffer is still bound, and only then
    // switches.
    renderer.setCanvas(previous);
}

Image RenderTarget::readPixels() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    Image image = readFramebuffer(_texture.width, _texture.height);
    rebindCanvas();
    return image;
}

void RenderTarget::draw(Renderer& renderer, Rect box, std::uint8_t opacity) const {
    // The box's bottom left takes v = 0 because GL's first row is the bottom one. Textures from
    // files are the other way up.
    renderer.drawQuad(&_texture, {box, {0, 0}, {1, 1}}, Transform{}, {kWhite, opacity});
    // The renderer must not be left holding a texture that is about to go.
    renderer.flush();
}

Image readFramebuffer(int width, int height) {
    Image image{width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL gives the bottom row first.
    const auto row = [&](int y) { return image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width; };
    // Swaps rows from both ends inwards. Of 5 rows, 0 and 4 then 1 and 3 change places, and the
    // middle one stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return image;
}

}  // namespace engine
