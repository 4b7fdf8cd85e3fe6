/*
 * Keeps one Texture per asset file and fills it in two steps. Loading reads only the size, so it
 * works without a GL context; uploadPending later unpacks the pixels into a GL texture. After a
 * lost context the same entries are marked as pending again, so pointers handed out earlier stay
 * good and just get a new GL name.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/io/Files.h"
#include "engine/io/Malformed.h"
#include "engine/render/PngReader.h"

namespace engine {
namespace {

std::optional<Texture> measure(const std::string& file) {
    const auto bytes = files::readAsset(file);
    if (!bytes) return std::nullopt;
    return parseOrLog(file, [&] {
        // Constructing the reader also checks every chunk, so a file that is cut short fails here
        // and not first at upload.
        const PngReader png(*bytes);
        return std::optional(Texture{png.getWidth(), png.getHeight()});
    });
}

/// Fills the bound texture a band at a time: fresh memory for a whole sheet costs more than unpacking it does.
void uploadRows(PngReader& png) {
    constexpr int kBandRows = 32;
    Image band;
    for (int top = 0; top < png.getHeight(); top += band.height) {
        png.readRows(kBandRows, band);
        for (Rgba& pixel : band.pixels) {
            // The blending expects premultiplied colours. Opaque pixels need no change, and fully
            // transparent ones become black.
            if (pixel.alpha != 255) pixel = pixel.alpha == 0 ? Rgba{kBlack, 0} : pixel.premultiplied();
        }
        // The file's top row goes in first, at v = 0, so v grows downwards in these textures.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.pixels.data());
    }
}

/// 0 when the file cannot be read.
unsigned upload(const std::string& file) {
    const auto bytes = files::readAsset(file);
    GLuint name = 0;
    const bool isWhole = bytes && parseOrLog(file, [&] {
                             PngReader png(*bytes);
                             // The name is set before any row is unpacked, so that a failure
                             // halfway leaves it to be deleted below. If nothing was made it is
                             // still 0, which GL ignores.
                             name = createGlTexture(png.getWidth(), png.getHeight());
                             uploadRows(png);
                             return true;
                         });
    if (isWhole) return name;
    glDeleteTextures(1, &name);
    return 0;
}

}  // namespace

TexturedQuad Texture::quad(TexelRect source, Rect box) const {
    // A hair inside the rectangle, so that rounding never fetches a neighbour's texel and opens a seam.
    constexpr float kInset = 1.0f / 128;
    const auto uv = [this](int x, int y, float inset) {
        return Vec2{(static_cast<float>(x) + inset) / static_cast<float>(width),
                    (static_cast<float>(y) - inset) / static_cast<float>(height)};
    };
    // The bottom edge has the larger v. For x = 16 and width 16 on a sheet 64 wide, u runs from
    // (16 + 1/128) / 64 to (32 - 1/128) / 64; the negative inset pulls the second corner inwards.
    return {box, uv(source.x, source.y + source.height, kInset), uv(source.x + source.width, source.y, -kInset)};
}

TextureCache& TextureCache::instance() {
    static auto& cache = *new TextureCache;
    return cache;
}

const Texture* TextureCache::load(const std::string& file) {
    // A failed file keeps its empty entry, so it is not read again. Map entries never move, which
    // keeps the returned pointers valid.
    const auto [entry, isNew] = _entries.try_emplace(file);
    std::optional<Texture>& texture = entry->second.texture;
    if (isNew) texture = measure(file);
    return texture ? &*texture : nullptr;
}

void TextureCache::uploadPending() {
    for (auto& [file, entry] : _entries) {
        // The mark is cleared before the upload, so a damaged file is not tried again on every
        // canvas change.
        if (std::exchange(entry.isPending, false) && entry.texture) entry.texture->glName = upload(file);
    }
}

void TextureCache::forgetUploads() {
    for (auto& [file, entry] : _entries) entry.isPending = true;
}

unsigned createGlTexture(int width, int height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // OpenGL ES 2.0 samples sizes that are not powers of two only with clamping and without
    // mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return name;
}

}  // namespace engine
