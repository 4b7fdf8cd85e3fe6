#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/io/Files.h"

namespace engine {

/// Pixels in memory, top row first.
struct Image {
    /// Empty, with a line in the log under `name`, when the bytes are not a whole PNG.
    static std::optional<Image> decodePng(std::string_view bytes, std::string_view name);

    Rgba at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    WriteResult savePng(const std::string& path) const;
    WriteResult saveJpeg(const std::string& path) const;

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};

}  // namespace engine
