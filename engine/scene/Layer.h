#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace engine {

struct Touch {
    int id = 0;     ///< Tells fingers apart.
    Vec2 location;  ///< In design pixels.
};
using Touches = std::span<const Touch>;

/// A screen-sized node that can hear touches and the back key while it is on stage.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer() { spanScreen(); }
    ~Layer() override;

    bool isTouchEnabled() const { return _touchEnabled; }
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isKeypadEnabled() const { return _keypadEnabled; }
    void setKeypadEnabled(bool enabled) { _keypadEnabled = enabled; }

    /// Every touch that no menu took, wherever it is and whether or not the layer is visible.
    virtual void touchesBegan(Touches /*touches*/) {}
    virtual void touchesMoved(Touches /*touches*/) {}
    virtual void touchesEnded(Touches /*touches*/) {}
    virtual void touchesCancelled(Touches /*touches*/) {}
    virtual void keyBackClicked() {}

    void onEnter() override;
    void onExit() override;

private:
    bool _touchEnabled = false;
    bool _keypadEnabled = false;
};

/// A rectangle of one colour.
class ColorLayer : public Layer {
public:
    /// As large as the screen.
    static ColorLayer* create(Color color, std::uint8_t opacity = 255);
    static ColorLayer* create(Color color, std::uint8_t opacity, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toScreen) override;
};

}  // namespace engine
