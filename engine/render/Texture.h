#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// Part of a texture, counted from its top left.
struct TexelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A box in a node's space, and the texture coordinates of its bottom left and top right corners.
struct TexturedQuad {
    Rect box;
    Vec2 uvBottomLeft;
    Vec2 uvTopRight;
};

/// A picture on the graphics card. All are pixel art, so all are sampled at the nearest texel.
struct Texture {
    bool contains(TexelRect r) const { return r.x + r.width <= width && r.y + r.height <= height; }
    TexturedQuad quad(TexelRect source, Rect box) const;

    int width = 0;
    int height = 0;
    unsigned glName = 0;  ///< 0 until it is uploaded, and for good when its file turns out damaged.
};

/// The textures by asset name. Loading one keeps only its size, so that needs no GL; pixels go up before a frame is
/// drawn.
class TextureCache {
public:
    static TextureCache& instance();

    /// Null when the file is missing or is no whole PNG. The texture lives as long as the process.
    const Texture* load(const std::string& file);

    void uploadPending();
    /// After a lost context: everything is read from its file again.
    void forgetUploads();

private:
    struct Entry {
        std::optional<Texture> texture;
        bool isPending = true;
    };

    std::map<std::string, Entry> _entries;
};

/// A new GL texture, left bound and not yet filled.
unsigned createGlTexture(int width, int height);

}  // namespace engine
