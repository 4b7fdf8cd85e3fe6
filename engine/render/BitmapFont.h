#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// A font from a text-format BMFont file with one page. Measures are in points.
struct BitmapFont {
    struct Glyph {
        TexturedQuad quad;  ///< Placed from the pen, which runs along the top of the line.
        float advance = 0;
    };

    /// Reads the asset the first time it is asked for. Null when it is missing or malformed.
    static const BitmapFont* load(const std::string& file);
    static std::optional<BitmapFont> parse(std::string_view text, const std::string& file);

    /// Null, and reported missing, when the font has no such glyph.
    const Glyph* find(char32_t character) const;

    std::string file;
    const Texture* texture = nullptr;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace engine
