/*
 * Unpacks a PNG held in memory into RGBA rows through libpng. The constructor first walks the
 * chunks to prove the file whole, then reads the header and sets up the conversions that give
 * every picture the same row layout. After that readRows hands out bands, each starting where the
 * last one stopped. The reading calls run inside guard, which turns the library's error jump into
 * a Malformed carrying the message in _error.
 */
#include "engine/render/PngReader.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>

#include "engine/io/Malformed.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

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
        // With fewer than four bytes left this length means nothing, but the size test below
        // rejects the file before it is used.
        const std::size_t length = readWord(chunks);
        // Subtracting from the size keeps a huge length from wrapping round, and the first test
        // keeps the subtraction itself from doing so.
        if (chunks.size() < kFraming || length > chunks.size() - kFraming) throw Malformed("it is cut short");
        // The checksum covers the kind and the data but not the length. For 13 bytes of data that
        // is 17 bytes from offset 4, with the checksum at offset 21.
        const std::string_view summed = chunks.substr(kWord, kWord + length);
        if (crc32_z(0, dataOf(summed), summed.size()) != readWord(chunks.substr(kWord + summed.size()))) {
            throw Malformed("a checksum is wrong");
        }
        kind = summed.substr(0, kWord);
        chunks.remove_prefix(kFraming + length);
    }
}

}  // namespace

template <class Calls>
void PngReader::guard(Calls calls) {
    // setjmp returns 0 at first. After an error it returns a second time, with 1, and the
    // exception starts here instead of crossing the library's C frames. The jump runs no
    // destructors, so the calls must not own anything.
    if (setjmp(png_jmpbuf(_png))) throw Malformed(_error);
    calls();
}

PngReader::PngReader() {
    const auto onError = [](png_structp png, png_const_charp message) {
        static_cast<PngReader*>(png_get_error_ptr(png))->_error = message;
        png_longjmp(png, 1);
    };
    _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onError, [](png_structp, png_const_charp) {});
    _info = png_create_info_struct(_png);
}

// It delegates so that the destructor runs when it throws.
PngReader::PngReader(std::string_view bytes) : PngReader() {
    // This is also null when the read struct could not be made, so one test covers both.
    if (!_info) throw Malformed("there is no memory to unpack it");
    if (!bytes.starts_with(kPngSignature)) throw Malformed("it is not a PNG");
    checkChunks(bytes.substr(kPngSignature.size()));

    // The signature is included again because libpng checks it for itself.
    _unread = bytes;
    png_set_read_fn(_png, &_unread, [](png_structp png, png_bytep into, std::size_t count) {
        auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
        if (count > unread.size()) png_error(png, "it is cut short");
        std::copy_n(dataOf(unread), count, into);
        unread.remove_prefix(count);
    });
    guard([this] {
        png_read_info(_png, _info);
        _width = static_cast<int>(png_get_image_width(_png, _info));
        _height = static_cast<int>(png_get_image_height(_png, _info));
        if (_width > kMaxTexels || _height > kMaxTexels) png_error(_png, "it is too large");
        png_set_expand(_png);
        png_set_scale_16(_png);
        png_set_gray_to_rgb(_png);
        // Only pictures without alpha get the filler. With the conversions above, each pixel comes
        // out as four bytes, which readRows relies on when it writes straight into Rgba.
        png_set_add_alpha(_png, 255, PNG_FILLER_AFTER);
        _passes = png_set_interlace_handling(_png);
        png_read_update_info(_png, _info);
    });
}

PngReader::~PngReader() {
    png_destroy_read_struct(&_png, &_info, nullptr);
}

void PngReader::readRows(int count, Image& band) {
    const int rowsLeft = _height - _rowsRead;
    band.width = _width;
    // Each interlace pass goes over all the rows again, so such a picture cannot be split.
    // Otherwise 100 rows asked for by 32 come as 32, 32, 32 and 4.
    band.height = _passes > 1 ? rowsLeft : std::min(count, rowsLeft);
    band.pixels.resize(static_cast<std::size_t>(band.width) * band.height);
    guard([&] {
        for (int pass = 0; pass < _passes; ++pass) {
            for (std::size_t start = 0; start < band.pixels.size(); start += _width) {
                png_read_row(_png, reinterpret_cast<png_bytep>(&band.pixels[start]), nullptr);
            }
        }
    });
    _rowsRead += band.height;
}

}  // namespace engine
