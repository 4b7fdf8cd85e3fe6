#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

#include "engine/io/Malformed.h"

namespace engine {
namespace {

constexpr int kChannels = sizeof(Rgba);
constexpr int kJpegQuality = 90;

void appendTo(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::optional<Image> Image::decodePng(std::string_view bytes, std::string_view name) {
    return parseOrLog(name, [bytes]() -> std::optional<Image> {
        const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
        const auto size = static_cast<int>(bytes.size());
        Image image;
        if (!bytes.starts_with("\x89PNG") || !stbi_info_from_memory(data, size, &image.width, &image.height, nullptr)) {
            throw Malformed("it is not a PNG");
        }
        if (image.width > kMaxTexels || image.height > kMaxTexels) throw Malformed("it is too large");

        const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
            stbi_load_from_memory(data, size, &image.width, &image.height, nullptr, kChannels), stbi_image_free);
        if (!decoded) throw Malformed("its pixels are cut short or damaged");
        const auto* pixels = reinterpret_cast<const Rgba*>(decoded.get());
        image.pixels.assign(pixels, pixels + static_cast<std::size_t>(image.width) * image.height);
        return image;
    });
}

WriteResult Image::savePng(const std::string& path) const {
    std::string bytes;
    if (!stbi_write_png_to_func(appendTo, &bytes, width, height, kChannels, pixels.data(), 0)) return {"cannot encode"};
    return files::write(path, bytes);
}

WriteResult Image::saveJpeg(const std::string& path) const {
    std::string bytes;
    if (!stbi_write_jpg_to_func(appendTo, &bytes, width, height, kChannels, pixels.data(), kJpegQuality)) {
        return {"cannot encode"};
    }
    return files::write(path, bytes);
}

}  // namespace engine
