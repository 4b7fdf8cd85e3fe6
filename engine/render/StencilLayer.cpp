#include "engine/render/StencilLayer.h"

#include <GLES2/gl2.h>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Lets drawing through only where the lowest `layers` bits are all set.
void clipTo(int layers) {
    const GLuint bits = (1U << layers) - 1;
    glStencilFunc(GL_EQUAL, static_cast<GLint>(bits), bits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace

int StencilLayer::capacity() {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    return bits;
}

StencilLayer::StencilLayer(Renderer& renderer, bool isInverted)
    : _renderer(renderer), _isInverted(isInverted), _bit(1U << _openLayers++) {
    _renderer.flush();
    glEnable(GL_STENCIL_TEST);
    glStencilMask(_bit);
}

StencilLayer::~StencilLayer() {
    _renderer.flush();
    glStencilMask(~0U);
    clipTo(--_openLayers);
    if (_openLayers == 0) glDisable(GL_STENCIL_TEST);
}

void StencilLayer::clear() {
    _renderer.flush();
    glClear(GL_STENCIL_BUFFER_BIT);
}

void StencilLayer::reset(const Rect& rect) {
    writeBit(_isInverted);
    _renderer.fillRect(rect, {}, {kWhite});
}

void StencilLayer::beginMask(float alphaThreshold) {
    writeBit(!_isInverted);
    if (alphaThreshold < 1) _renderer.setAlphaThreshold(alphaThreshold);
}

void StencilLayer::beginContent() {
    _renderer.setAlphaThreshold(-1);
    clipTo(_openLayers);
}

void StencilLayer::writeBit(bool value) {
    _renderer.flush();
    // The test always fails, so nothing is coloured, and failing is what writes the bit.
    glStencilFunc(GL_NEVER, static_cast<GLint>(_bit), _bit);
    glStencilOp(value ? GL_REPLACE : GL_ZERO, GL_KEEP, GL_KEEP);
}

}  // namespace engine
