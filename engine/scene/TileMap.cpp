/*
 * Loads a map with its tile set and draws the cells that lie on the canvas. Loading builds
 * everything in locals and stores it after the last check, so a failed load leaves the node as it
 * was. Drawing relies on those checks when it looks up tiles by number.
 */
#include "engine/scene/TileMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr std::size_t kMaxTilesInSet = 1 << 16;

// Cuts the picture into tiles row by row, so a tile's place in the result follows from its number.
// With a margin of 1, tiles 16 wide and a spacing of 2, the columns start at 1, 19, 37 and so on.
// A tile that does not fit whole ends its row.
std::vector<TexturedQuad> cutTileSet(const TmxFile& map, const Texture& texture, Size tileSize) {
    std::vector<TexturedQuad> tiles;
    TexelRect tile{map.margin, map.margin, map.tileWidth, map.tileHeight};
    for (; texture.contains(tile); tile.y += map.tileHeight + map.spacing) {
        for (; texture.contains(tile) && tiles.size() < kMaxTilesInSet; tile.x += map.tileWidth + map.spacing) {
            tiles.push_back(texture.quad(tile, {{}, tileSize}));
        }
        // The walk along the row left x past the edge; without this the outer condition would fail
        // after one row.
        tile.x = map.margin;
    }
    return tiles;
}

/// The cells, of `count`, that a stretch from `low` to `high` cells touches: the first, and one past the last.
std::pair<int, int> cellsBetween(float low, float high, int count) {
    // Written as a negation so that NaN also gives no cells. From 1.5 to 3.2 of 10 cells gives 1
    // and 4, that is cells 1, 2 and 3. Clamping comes before the cast, because a float beyond
    // int's range must not be cast.
    if (!(low < high)) return {0, 0};
    const auto limit = static_cast<float>(count);
    return {static_cast<int>(std::clamp(low, 0.0f, limit)), static_cast<int>(std::clamp(std::ceil(high), 0.0f, limit))};
}

}  // namespace

TileMap* TileMap::create(const std::string& file) {
    auto* map = make<TileMap>();
    return map->load(file) ? map : nullptr;
}

bool TileMap::load(const std::string& file) {
    const auto xml = files::readAsset(file);
    auto map = xml ? TmxFile::parse(*xml, file) : std::nullopt;
    if (!map) return false;

    const Size tileSize = Size{static_cast<float>(map->tileWidth), static_cast<float>(map->tileHeight)} *
                          (1 / Director::instance().getContentScaleFactor());
    const Texture* texture = TextureCache::instance().load(map->image);
    auto tileSet = texture ? cutTileSet(*map, *texture, tileSize) : std::vector<TexturedQuad>{};
    // Cell number n uses tile n - 1, so a number equal to the tile count is still valid. Taking
    // the maximum needs at least one cell in the layer.
    const auto overreaches = [&](const auto& layer) { return std::ranges::max(layer) > tileSet.size(); };
    if (!texture || std::ranges::any_of(map->layers, overreaches)) {
        log("Cannot read %s: it uses tiles that %s does not have", file, map->image);
        return false;
    }

    _map = std::move(*map);
    _tileSize = tileSize;
    _texture = texture;
    _tileSet = std::move(tileSet);
    setContentSize(
        {tileSize.width * static_cast<float>(_map.columns), tileSize.height * static_cast<float>(_map.rows)});
    return true;
}

void TileMap::draw(Renderer& renderer, const Transform& toScreen) {
    // The canvas brought into the map's own space. If the map is turned, these bounds take in some
    // hidden cells but miss no visible one.
    const Rect seen = toScreen.inverse().boundsOf({{}, renderer.getCanvas().area});
    const auto [left, right] = cellsBetween(seen.minX() / _tileSize.width, seen.maxX() / _tileSize.width, _map.columns);
    const auto [bottom, top] = cellsBetween(seen.minY() / _tileSize.height, seen.maxY() / _tileSize.height, _map.rows);

    // Each edge is worked out from its own cell number, so neighbours agree on it to the last bit.
    const auto corner = [&](int column, int row) {
        return toScreen.apply(
            {static_cast<float>(column) * _tileSize.width, static_cast<float>(row) * _tileSize.height});
    };
    for (const auto& layer : _map.layers) {
        for (int row = bottom; row < top; ++row) {
            for (int column = left; column < right; ++column) {
                // Layers hold the top row first, while rows here count from the bottom: of 10
                // rows, row 0 reads stored row 9.
                const std::uint32_t tile = layer[(_map.rows - 1 - row) * _map.columns + column];
                if (tile == 0) continue;
                // Zero was skipped above, so the subtraction cannot wrap around.
                renderer.drawQuad(_texture, _tileSet[tile - 1],
                                  std::array{corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                             corner(column, row + 1)},
                                  getDrawColor());
            }
        }
    }
}

}  // namespace engine
