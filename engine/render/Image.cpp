#include "engine/render/Image.h"

#include <png.h>
#include <stb_image_write.h>
#include <zlib.h>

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

/// Shows that a file is whole without the cost of unpacking it.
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

/// A whole PNG whose header has been read.
class PngReader {
public:
    explicit PngReader(std::string_view bytes) {
        if (!bytes.starts_with(kPngSignature)) throw Malformed("it is not a PNG");
        checkChunks(bytes.substr(kPngSignature.size()));
        _png.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&_png, bytes.data(), bytes.size())) throw Malformed(_png.message);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&_png); }

    Image measure() const {
        if (_png.width > kMaxTexels || _png.height > kMaxTexels) throw Malformed("it is too large");
        return {static_cast<int>(_png.width), static_cast<int>(_png.height), {}};
    }

    /// Straight into the image: copying the big sheets about would be most of the launch.
    Image decode() {
        Image image = measure();
        image.pixels.resize(std::size_t{_png.width} * _png.height);
        _png.format = PNG_FORMAT_RGBA;
        if (!png_image_finish_read(&_png, nullptr, image.pixels.data(), 0, nullptr)) throw Malformed(_png.message);
        return image;
    }

private:
    png_image _png{};
};

}  // namespace

std::optional<Image> Image::measurePng(std::string_view bytes, std::string_view name) {
    return parseOrLog(name, [bytes] { return std::optional(PngReader(bytes).measure()); });
}

std::optional<Image> Image::decodePng(std::string_view bytes, std::string_view name) {
    return parseOrLog(name, [bytes] { return std::optional(PngReader(bytes).decode()); });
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
