#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the engine reads of a Tiled map: an orthogonal grid, one embedded tile set, and the visible tile layers.
struct TmxFile {
    /// Empty, with a line in the log under `name`, when the map is malformed or uses more than that.
    static std::optional<TmxFile> parse(std::string_view xml, std::string_view name);

    int columns = 0;
    int rows = 0;
    int tileWidth = 0;  ///< Texels, like the next three.
    int tileHeight = 0;
    int margin = 0;
    int spacing = 0;
    std::string image;
    /// Back to front; each runs row by row from the top left. 0 is no tile and 1 the set's first.
    std::vector<std::vector<std::uint32_t>> layers;
};

}  // namespace engine
