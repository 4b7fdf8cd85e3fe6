/*
 * Draws one frame of a sheet, tinted with the node's draw colour, at the place the renderer is
 * given.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"

namespace engine {

Sprite* Sprite::create(std::string_view frameName) {
    Sprite* sprite = create();
    sprite->setFrame(frameName);
    return sprite;
}

void Sprite::setFrame(const SpriteFrame* frame) {
    _frame = frame;
    setContentSize(frame ? frame->size : Size{});
}

void Sprite::setFrame(std::string_view name) {
    setFrame(FrameCache::instance().find(name));
}

void Sprite::draw(Renderer& renderer, const Transform& toScreen) {
    if (!_frame) return;
    if (!_flipX) return renderer.drawQuad(_frame->texture, _frame->quad, toScreen, getDrawColor());
    // Maps x to width - x: in a frame 40 wide, 0 lands on 40 and 40 on 0, so the picture keeps its
    // box. As the right-hand factor it acts before toScreen.
    const Transform mirror{{-1, 0}, {0, 1}, {_frame->size.width, 0}};
    renderer.drawQuad(_frame->texture, _frame->quad, toScreen * mirror, getDrawColor());
}

BatchNode* BatchNode::create(std::size_t capacity) {
    auto* batch = make<BatchNode>();
    batch->reserveChildren(capacity);
    return batch;
}

}  // namespace engine
