// The stages' tile maps, read from any bytes, and then cut into tiles as a tile map does, from the tile sets among the
// baked assets.
#include "engine/io/TmxFile.h"
#include "engine/scene/TileMap.h"
#include "tests/fuzz/Harness.h"
#include "tests/support/TempFolder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return fuzz::startOnBakedAssets();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TempFolder folder;
    const std::string_view xml = fuzz::bytesOf(data, size);
    const auto map = engine::TmxFile::parse(xml, "fuzzed.tmx");
    if (!map) return 0;
    // What is read is what the tile map trusts: every layer covers the grid.
    for (const auto& layer : map->layers) {
        if (layer.size() != static_cast<std::size_t>(map->columns) * map->rows) std::abort();
    }
    if (!fuzz::namesAFileOutside(map->image)) engine::TileMap::create(folder.write("fuzzed.tmx", xml));
    fuzz::endFrame();
    return 0;
}
