/*
 * Turns the XML of a Tiled map into a TmxFile. parse first refuses maps outside the supported
 * kind, then reads the measures through number, and has parseTiles decode each visible layer from
 * CSV or base64 into tile numbers. The decoders may return too few or too many tiles; parse
 * compares each layer with columns times rows afterwards. A Malformed thrown in any helper ends
 * the whole parse in parseOrLog.
 */
#include "engine/io/TmxFile.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <pugixml.hpp>
#include <sstream>

#include "engine/io/Malformed.h"

namespace engine {
namespace {

using Tiles = std::vector<std::uint32_t>;

// Also bounds memory: a layer has at most 1024 * 1024 tiles, so inflate allocates 4 MiB at most.
constexpr int kMaxTilesASide = 1024;
constexpr std::size_t kBytesPerTile = 4;

// A missing attribute reads as "0". That serves as the default for margin and spacing, and is
// refused where the lowest value is 1.
int number(pugi::xml_node node, const char* attribute, int lowest, int highest) {
    return parseInt(node.attribute(attribute).as_string("0"), lowest, highest, attribute);
}

// Collects six bits per digit and emits a byte whenever eight are there. "AQAA" has the digits 0,
// 16, 0, 0: after the second, 12 bits are held, 16 >> 4 gives the byte 1, and 4 bits wait for the
// next digit. Line breaks, padding and other characters are skipped.
std::string decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::size_t digit = kDigits.find(character);
        if (digit == kDigits.npos) continue;
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes += static_cast<char>(bits >> bitCount);
    }
    return bytes;
}

std::string inflate(std::string_view packed, std::size_t expectedSize) {
    std::string bytes(expectedSize, '\0');
    uLongf size = expectedSize;
    // The size passed in is the room available, and uncompress fails when the data needs more. A
    // shorter result passes here and is caught by the size check in parse.
    if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                   packed.size()) != Z_OK) {
        throw Malformed("a layer does not unpack");
    }
    bytes.resize(size);
    return bytes;
}

Tiles parseCsv(std::string text) {
    // With commas turned into spaces, the stream splits at line breaks and commas alike.
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    Tiles tiles;
    for (std::string word; words >> word;) {
        tiles.push_back(static_cast<std::uint32_t>(parseInt(word, 0, std::numeric_limits<int>::max(), "a tile")));
    }
    return tiles;
}

Tiles parseTiles(pugi::xml_node data, std::size_t count) {
    const std::string_view encoding = data.attribute("encoding").value();
    const std::string_view compression = data.attribute("compression").value();
    if (encoding == "csv") return parseCsv(data.text().get());
    if (encoding != "base64" || !(compression.empty() || compression == "zlib")) {
        throw Malformed("a layer is neither CSV nor base64, plain or with zlib");
    }
    std::string bytes = decodeBase64(data.text().get());
    if (!compression.empty()) bytes = inflate(bytes, count * kBytesPerTile);

    Tiles tiles(bytes.size() / kBytesPerTile);
    for (std::size_t i = 0; i < tiles.size() * kBytesPerTile; ++i) {
        // Tiles are stored lowest byte first: 2, 1, 0, 0 gives 2 + (1 << 8) = 258. The cast to
        // unsigned char keeps bytes above 127 from spreading their sign bit over the upper bytes.
        tiles[i / kBytesPerTile] |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * (i % kBytesPerTile));
    }
    return tiles;
}

}  // namespace

std::optional<TmxFile> TmxFile::parse(std::string_view xml, std::string_view name) {
    return parseOrLog(name, [xml]() -> std::optional<TmxFile> {
        pugi::xml_document document;
        if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
            throw Malformed(result.description());
        }
        const pugi::xml_node map = document.child("map");
        const pugi::xml_node set = map.child("tileset");
        if (std::string_view(map.attribute("orientation").value()) != "orthogonal") {
            throw Malformed("it is not an orthogonal map");
        }
        // With firstgid 1 and no second set, a tile number leads straight into the set, without a
        // lookup of which set it belongs to.
        if (!set.child("image") || set.next_sibling("tileset") || set.attribute("firstgid").as_int() != 1) {
            throw Malformed("it needs exactly one embedded tile set");
        }

        TmxFile file{.columns = number(map, "width", 1, kMaxTilesASide),
                     .rows = number(map, "height", 1, kMaxTilesASide),
                     .tileWidth = number(map, "tilewidth", 1, kMaxTexels),
                     .tileHeight = number(map, "tileheight", 1, kMaxTexels),
                     .margin = number(set, "margin", 0, kMaxTexels),
                     .spacing = number(set, "spacing", 0, kMaxTexels),
                     .image = set.child("image").attribute("source").value(),
                     .layers = {}};
        const std::size_t count = static_cast<std::size_t>(file.columns) * file.rows;
        for (const pugi::xml_node layer : map.children("layer")) {
            // A layer without the attribute counts as visible.
            if (!layer.attribute("visible").as_bool(true)) continue;
            if (file.layers.emplace_back(parseTiles(layer.child("data"), count)).size() != count) {
                throw Malformed("a layer is not the size of the map");
            }
        }
        return file;
    });
}

}  // namespace engine
