#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <stb_image.h>

#include <utility>

#include "engine/io/Malformed.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

std::optional<Texture> readHeader(const std::string& file) {
    const std::string path = files::fullPath(file);
    if (!files::exists(path)) {
        reportMissing(file);
        return std::nullopt;
    }
    Texture texture;
    if (stbi_info(path.c_str(), &texture.width, &texture.height, nullptr)) return texture;
    log("Cannot read %s: it is not a PNG", file);
    return std::nullopt;
}

unsigned upload(const std::string& file) {
    const auto bytes = files::readAsset(file);
    auto image = bytes ? Image::decodePng(*bytes, file) : std::nullopt;
    if (!image) return 0;
    for (Rgba& pixel : image->pixels) {
        if (pixel.alpha != 255) pixel = pixel.alpha == 0 ? Rgba{kBlack, 0} : pixel.premultiplied();
    }
    return createGlTexture(image->width, image->height, image->pixels.data());
}

}  // namespace

TexturedQuad Texture::quad(TexelRect source, Rect box) const {
    // A hair inside the rectangle, so that rounding never fetches a neighbour's texel and opens a seam.
    constexpr float kInset = 1.0f / 128;
    const auto uv = [this](int x, int y, float inset) {
        return Vec2{(static_cast<float>(x) + inset) / static_cast<float>(width),
                    (static_cast<float>(y) - inset) / static_cast<float>(height)};
    };
    return {box, uv(source.x, source.y + source.height, kInset), uv(source.x + source.width, source.y, -kInset)};
}

TextureCache& TextureCache::instance() {
    static auto& cache = *new TextureCache;
    return cache;
}

const Texture* TextureCache::load(const std::string& file) {
    const auto [entry, isNew] = _entries.try_emplace(file);
    std::optional<Texture>& texture = entry->second.texture;
    if (isNew) texture = readHeader(file);
    return texture ? &*texture : nullptr;
}

void TextureCache::uploadPending() {
    for (auto& [file, entry] : _entries) {
        if (std::exchange(entry.isPending, false) && entry.texture) entry.texture->glName = upload(file);
    }
}

void TextureCache::forgetUploads() {
    for (auto& [file, entry] : _entries) entry.isPending = true;
}

unsigned createGlTexture(int width, int height, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

}  // namespace engine
