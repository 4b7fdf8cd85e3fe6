// The pictures, read from any bytes in the three ways the engine reads them: measured, unpacked in bands for the
// graphics card, and unpacked whole.
#include <zlib.h>

#include "engine/io/Malformed.h"
#include "engine/render/Image.h"
#include "engine/render/PngReader.h"
#include "tests/fuzz/Harness.h"

namespace {

constexpr int kBandRows = 32;
/// Pictures larger than this are only read in bands, as the largest sheets are; unpacking them whole as well would
/// spend the fuzzer's time on clearing memory.
constexpr long kMaxWholePixels = 1 << 20;
constexpr std::size_t kSignatureSize = 8;

void read(std::string_view bytes) {
    const long pixels = engine::parseOrLog("fuzzed.png", [bytes] {
        engine::PngReader png(bytes);
        engine::Image band;
        for (int top = 0; top < png.getHeight(); top += band.height) {
            png.readRows(kBandRows, band);
            if (band.height <= 0 || band.pixels.size() != static_cast<std::size_t>(band.width) * band.height) {
                std::abort();
            }
        }
        return static_cast<long>(png.getWidth()) * png.getHeight();
    });
    if (pixels <= kMaxWholePixels) {
        const auto image = engine::Image::decodePng(bytes, "fuzzed.png");
        if (image && image->pixels.size() != static_cast<std::size_t>(image->width) * image->height) std::abort();
    }
}

std::uint32_t wordAt(const std::string& bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = at; i < at + 4; ++i) word = word << 8 | static_cast<unsigned char>(bytes[i]);
    return word;
}

/// The same bytes with every chunk's checksum made right, so that a mutation reaches the unpacking and not only the
/// check that comes before it.
std::string withChecksums(std::string bytes) {
    for (std::size_t at = kSignatureSize; at + 12 <= bytes.size();) {
        const std::size_t length = wordAt(bytes, at);
        if (length > bytes.size() - at - 12) break;
        std::uint32_t sum = crc32_z(0, reinterpret_cast<const Bytef*>(&bytes[at + 4]), length + 4);
        for (int i = 3; i >= 0; --i, sum >>= 8) bytes[at + 8 + length + i] = static_cast<char>(sum & 0xFF);
        at += length + 12;
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    read(bytes);
    if (const std::string summed = withChecksums(std::string(bytes)); summed != bytes) read(summed);
    return 0;
}
