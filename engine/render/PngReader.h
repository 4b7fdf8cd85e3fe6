#pragma once

#include <string>
#include <string_view>

#include "engine/render/Image.h"

struct png_struct_def;
struct png_info_def;

namespace engine {

/// Unpacks a PNG of any pixel format into RGBA, from the top down. Everything here throws Malformed for a bad file.
class PngReader {
public:
    /// Checks that the file is whole and reads its header. The bytes must outlive the reader.
    explicit PngReader(std::string_view bytes);
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader();

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }

    /// Makes `band` the next so many rows, or as many as are left. An interlaced picture can only come all at once.
    void readRows(int count, Image& band);

private:
    PngReader();
    /// Makes calls into the library, which reports an error by jumping out of them.
    template <class Calls>
    void guard(Calls calls);

    png_struct_def* _png = nullptr;
    png_info_def* _info = nullptr;
    std::string_view _unread;
    std::string _error;
    int _width = 0;
    int _height = 0;
    int _passes = 1;
    int _rowsRead = 0;
};

}  // namespace engine
