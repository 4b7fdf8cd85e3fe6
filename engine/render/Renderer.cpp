/*
 * Gathers quads in _quads and sends them to GL as one indexed draw call. A batch ends when another
 * texture comes, when it is full, or when the canvas or the alpha threshold changes, since those
 * hold for a whole call. A canvas must be set before anything is drawn: that is what prepares a
 * new context, uploads waiting textures and sets the projection. Colours are premultiplied on
 * their way into the batch, to match the blending.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cstddef>

#include "engine/render/Shaders.h"

namespace engine {
namespace {

/// The shaders draw a quad with these texture coordinates in its plain colour.
constexpr Vec2 kNoTexture{-1, -1};

/// In pixels. Pictures often land exactly between two pixels; this makes every texel fall the same way.
constexpr float kTieBreak = 1.0f / 32;

// Only the origin needs the whole transform; the edges are the scaled axes, added on. This holds
// for rotated and skewed boxes too, as they stay parallelograms.
std::array<Vec2, 4> cornersOf(const Rect& rect, const Transform& transform) {
    const Vec2 origin = transform.apply(rect.origin);
    const Vec2 across = transform.xAxis * rect.size.width;
    const Vec2 up = transform.yAxis * rect.size.height;
    return {origin, origin + across, origin + across + up, origin + up};
}

// Compares the corners' bounding box with the area, after a quick way out when the first corner is
// inside. A slanted quad may pass without touching the area, which costs a little drawing but
// loses nothing visible.
bool isOutside(const std::array<Vec2, 4>& c, Size area) {
    if (Rect{{}, area}.contains(c[0])) return false;
    return std::max(std::max(c[0].x, c[1].x), std::max(c[2].x, c[3].x)) <= 0 ||
           std::min(std::min(c[0].x, c[1].x), std::min(c[2].x, c[3].x)) >= area.width ||
           std::max(std::max(c[0].y, c[1].y), std::max(c[2].y, c[3].y)) <= 0 ||
           std::min(std::min(c[0].y, c[1].y), std::min(c[2].y, c[3].y)) >= area.height;
}

}  // namespace

Renderer& Renderer::instance() {
    // It is never destroyed, so code that runs at exit can still use it.
    static auto& renderer = *new Renderer;
    return renderer;
}

void Renderer::forgetContext() {
    _hasContext = false;
    // Gathered quads are dropped, not flushed, as the names they would need went with the context.
    _quadCount = 0;
    _texture = nullptr;
    TextureCache::instance().forgetUploads();
}

void Renderer::prepareContext() {
    _hasContext = true;
    _plainProgram = shaders::buildProgram(false);
    _alphaTestProgram = shaders::buildProgram(true);

    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kMaxQuads; ++quad) {
        // Two triangles share the diagonal from corner 0 to corner 2. Quad 5 uses vertices 20 to
        // 23, and the last quad, 16383, ends at 65535, the highest a GLushort holds.
        for (const int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    GLuint indexBuffer = 0;
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLushort)}, indices.data(),
                 GL_STATIC_DRAW);

    // GL reads the vertices from our own memory. A buffer object would be allocated anew for every batch.
    const auto attribute = [](GLuint slot, GLint size, GLenum type, const void* first) {
        glEnableVertexAttribArray(slot);
        // Colour bytes are normalised, so 255 reaches the shader as 1; floats go through as they
        // are.
        glVertexAttribPointer(slot, size, type, type != GL_FLOAT, sizeof(Vertex), first);
    };
    // These addresses are set once per context, so _quads must never reallocate.
    const Vertex& first = _quads[0][0];
    attribute(shaders::kPosition, 2, GL_FLOAT, &first.position);
    attribute(shaders::kUv, 2, GL_FLOAT, &first.uv);
    attribute(shaders::kColor, 4, GL_UNSIGNED_BYTE, &first.color);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // The source factor is one because the colours are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void Renderer::beginFrame(Rect viewport, Size area) {
    setCanvas({0, viewport, area});
    clear();
    // Reset last, so that a flush of leftover quads in setCanvas does not count towards this
    // frame.
    _drawCalls = 0;
}

void Renderer::setCanvas(const Canvas& canvas) {
    // The gathered quads belong to the old canvas, so they go before anything is rebound.
    flush();
    if (!_hasContext) prepareContext();
    TextureCache::instance().uploadPending();
    _canvas = canvas;
    const auto& [origin, size] = canvas.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    glViewport(static_cast<GLint>(origin.x), static_cast<GLint>(origin.y), static_cast<GLsizei>(size.width),
               static_cast<GLsizei>(size.height));
    useProgram();
}

void Renderer::clear() {
    flush();
    // glClear ignores the viewport, so the borders around it are cleared as well.
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::setAlphaThreshold(float threshold) {
    flush();
    _alphaThreshold = threshold;
    useProgram();
}

void Renderer::useProgram() {
    const GLuint program = _alphaThreshold < 0 ? _plainProgram : _alphaTestProgram;
    const Size pixels = _canvas.viewport.size;
    glUseProgram(program);
    // Maps the design area to GL's range of -1 to 1: in an area 480 wide, x = 240 gives 240 * 2 /
    // 480 - 1 = 0. A pixel is 2 / width in that range, so the tie-break moves everything by 1/32
    // of a pixel.
    glUniform4f(glGetUniformLocation(program, "projection"), 2 / _canvas.area.width, 2 / _canvas.area.height,
                2 * kTieBreak / pixels.width - 1, 2 * kTieBreak / pixels.height - 1);
    glUniform1f(glGetUniformLocation(program, "alphaThreshold"), _alphaThreshold);
}

inline void Renderer::add(const std::array<Vec2, 4>& corners, Vec2 uvFirst, Vec2 uvThird, Rgba straight) {
    const auto color = std::bit_cast<std::uint32_t>(straight.alpha == 255 ? straight : straight.premultiplied());
    // Corners 1 and 3 take one coordinate from each of the two given, which is enough for an
    // upright rectangle of the sheet.
    _quads[_quadCount] = {{{corners[0], uvFirst, color},
                           {corners[1], {uvThird.x, uvFirst.y}, color},
                           {corners[2], uvThird, color},
                           {corners[3], {uvFirst.x, uvThird.y}, color}}};
    // Flushing as soon as the batch is full means there is always room for the next quad.
    if (++_quadCount == kMaxQuads) flush();
}

[[gnu::flatten]] void Renderer::drawQuad(const Texture* texture, const TexturedQuad& quad, const Transform& toScreen,
                                         Rgba color) {
    drawQuad(texture, quad, cornersOf(quad.box, toScreen), color);
}

void Renderer::drawQuad(const Texture* texture, const TexturedQuad& quad, const std::array<Vec2, 4>& corners,
                        Rgba color) {
    if (color.alpha == 0 || isOutside(corners, _canvas.area)) return;
    if (texture != _texture) {
        if (texture->glName == 0) return;
        // A batch of plain quads alone needs no flush. It can take on this texture, because the
        // shader ignores the texture for them.
        if (_texture) flush();
        _texture = texture;
    }
    add(corners, quad.uvBottomLeft, quad.uvTopRight, color);
}

void Renderer::fillRect(const Rect& rect, const Transform& toScreen, Rgba color) {
    fillQuad(cornersOf(rect, toScreen), color);
}

void Renderer::fillQuad(const std::array<Vec2, 4>& corners, Rgba color) {
    // _texture is left alone, so a plain quad joins whatever batch is open.
    if (color.alpha != 0 && !isOutside(corners, _canvas.area)) add(corners, kNoTexture, kNoTexture, color);
}

void Renderer::flush() {
    if (_quadCount == 0) return;
    glBindTexture(GL_TEXTURE_2D, _texture ? _texture->glName : 0);
    // The null pointer is an offset of 0 into the index buffer bound in prepareContext.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
    ++_drawCalls;
    _quadCount = 0;
    // No texture pointer outlives its batch, so the texture may be deleted after a flush.
    _texture = nullptr;
}

}  // namespace engine
