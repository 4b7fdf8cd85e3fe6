#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <memory>

#include "engine/io/Malformed.h"

namespace engine {
namespace {

constexpr int kChannels = sizeof(Rgba);
constexpr int kJpegQuality = 90;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

void appendTo(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

const unsigned char* dataOf(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

/// The four bytes at the front, highest first.
std::uint32_t readWord(std::string_view bytes) {
    std::uint32_t word = 0;
    for (const unsigned char byte : bytes.substr(0, 4)) word = word << 8 | byte;
    return word;
}

/// The decoder believes whatever length a chunk claims, and looks at no checksum.
void checkChunks(std::string_view chunks) {
    constexpr std::size_t kWord = 4;
    constexpr std::size_t kFraming = 3 * kWord;  // The length and the kind before the data, the checksum after.
    for (std::string_view kind; kind != "IEND";) {
        const std::size_t length = readWord(chunks);
        if (chunks.size() < kFraming || length > chunks.size() - kFraming) throw Malformed("it is cut short");
        const std::string_view summed = chunks.substr(kWord, kWord + length);
        if (crc32_z(0, dataOf(summed), summed.size()) != readWord(chunks.substr(kWord + summed.size()))) {
            throw Malformed("a checksum is wrong");
        }
        kind = summed.substr(0, kWord);
        chunks.remove_prefix(kFraming + length);
    }
}

Image measure(std::string_view bytes) {
    Image image;
    if (!bytes.starts_with(kPngSignature) ||
        !stbi_info_from_memory(dataOf(bytes), static_cast<int>(bytes.size()), &image.width, &image.height, nullptr)) {
        throw Malformed("it is not a PNG");
    }
    if (image.width > kMaxTexels || image.height > kMaxTexels) throw Malformed("it is too large");
    checkChunks(bytes.substr(kPngSignature.size()));
    return image;
}

}  // namespace

std::optional<Image> Image::measurePng(std::string_view bytes, std::string_view name) {
    return parseOrLog(name, [bytes] { return std::optional(measure(bytes)); });
}

std::optional<Image> Image::decodePng(std::string_view bytes, std::string_view name) {
    return parseOrLog(name, [bytes]() -> std::optional<Image> {
        Image image = measure(bytes);
        const auto size = static_cast<int>(bytes.size());
        const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
            stbi_load_from_memory(dataOf(bytes), size, &image.width, &image.height, nullptr, kChannels),
            stbi_image_free);
        if (!decoded) throw Malformed("its pixels are damaged");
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
