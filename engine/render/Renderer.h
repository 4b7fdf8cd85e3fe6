#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

/// Draws quads through OpenGL ES 2.0. Consecutive quads of one texture, and any plain-coloured ones among them, go out
/// in one call; those off screen do not go at all. It makes what it needs on the context when it first draws.
class Renderer {
public:
    /// Where quads land: a framebuffer, the pixels of it in use, and the design area that those show.
    struct Canvas {
        unsigned framebuffer = 0;
        Rect viewport;
        Size area;
    };

    static Renderer& instance();

    /// Clears the host's framebuffer to black and starts counting draw calls.
    void beginFrame(Rect viewport, Size area);
    /// Sends what has gathered to GL. Needed at the end, and before changing GL state by hand.
    void flush();
    int getDrawCalls() const { return _drawCalls; }

    void drawQuad(const Texture* texture, const TexturedQuad& quad, const Transform& toScreen, Rgba color);
    /// The same with the box's corners given in design pixels, anticlockwise from the bottom left.
    void drawQuad(const Texture* texture, const TexturedQuad& quad, const std::array<Vec2, 4>& corners, Rgba color);
    void fillRect(const Rect& rect, const Transform& toScreen, Rgba color);
    /// Corners in design pixels, in order around the shape. Repeat one for a triangle.
    void fillQuad(const std::array<Vec2, 4>& corners, Rgba color);

    const Canvas& getCanvas() const { return _canvas; }
    void setCanvas(const Canvas& canvas);
    void clear();
    /// Texels whose opacity is at or below the threshold are not drawn at all. A negative one turns the test off.
    void setAlphaThreshold(float threshold);

    /// The GL context is gone with all that was on it. Shaders, buffers, textures and state are rebuilt on the next
    /// one.
    void forgetContext();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::uint32_t color;  ///< An Rgba, premultiplied.
    };
    using Quad = std::array<Vertex, 4>;

    /// As many as 16-bit indices can reach.
    static constexpr std::size_t kMaxQuads = 16384;

    void prepareContext();
    void useProgram();
    void add(const std::array<Vec2, 4>& corners, Vec2 uvFirst, Vec2 uvThird, Rgba straight);

    std::vector<Quad> _quads = std::vector<Quad>(kMaxQuads);
    std::size_t _quadCount = 0;
    const Texture* _texture = nullptr;  ///< Of the quads gathered; null while all are plain.
    Canvas _canvas;
    float _alphaThreshold = -1;
    int _drawCalls = 0;

    bool _hasContext = false;
    unsigned _plainProgram = 0;
    unsigned _alphaTestProgram = 0;
};

}  // namespace engine
