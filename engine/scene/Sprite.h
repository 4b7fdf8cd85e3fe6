#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

struct SpriteFrame;

/// A picture from a sprite sheet, anchored at its centre. Without a frame it has no size and draws nothing.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    /// An unknown frame is reported missing; the sprite exists all the same.
    static Sprite* create(std::string_view frameName);
    Sprite() { Node::setAnchorPoint({0.5f, 0.5f}); }

    const SpriteFrame* getFrame() const { return _frame; }
    /// Also takes on the frame's untrimmed size.
    void setFrame(const SpriteFrame* frame);
    void setFrame(std::string_view name);

    /// Mirrors the picture within its box; children stay where they are.
    bool isFlipX() const { return _flipX; }
    void setFlipX(bool flip) { _flipX = flip; }

protected:
    void draw(Renderer& renderer, const Transform& toScreen) override;

private:
    const SpriteFrame* _frame = nullptr;
    bool _flipX = false;
};

/// A parent for many sprites of one sheet. The renderer batches neighbours by itself, so this only makes room for them.
class BatchNode : public Node {
public:
    static BatchNode* create(std::size_t capacity);
};

}  // namespace engine
