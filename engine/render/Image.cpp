/*
 * Converts between encoded bytes and Image. PngReader does the decoding; for saving,
 * stb_image_write encodes into a string first, so a failed encoding never touches the file.
 */
#include "engine/render/Image.h"

#include <stb_image_write.h>

#include "engine/io/Malformed.h"
#include "engine/render/PngReader.h"

namespace engine {
namespace {

constexpr int kChannels = sizeof(Rgba);
constexpr int kJpegQuality = 90;

// The encoder may call this several times for one image, so each piece is added to the end.
void appendTo(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::optional<Image> Image::decodePng(std::string_view bytes, std::string_view name) {
    return parseOrLog(name, [bytes] {
        PngReader png(bytes);
        std::optional image = Image{};
        png.readRows(png.getHeight(), *image);
        return image;
    });
}

WriteResult Image::savePng(const std::string& path) const {
    std::string bytes;
    // The final 0 is the stride and means rows without padding.
    if (!stbi_write_png_to_func(appendTo, &bytes, width, height, kChannels, pixels.data(), 0)) return {"cannot encode"};
    return files::write(path, bytes);
}

WriteResult Image::saveJpeg(const std::string& path) const {
    std::string bytes;
    // JPEG has no alpha, so that channel is dropped.
    if (!stbi_write_jpg_to_func(appendTo, &bytes, width, height, kChannels, pixels.data(), kJpegQuality)) {
        return {"cannot encode"};
    }
    return files::write(path, bytes);
}

}  // namespace engine
