/*
 * Reads BMFont text line by line into glyphs ready to draw. load keeps one entry per file name and
 * calls parse only for a new name; parse wraps each line in a Line, which finds values by key. The
 * page line must come before the char lines, because parseGlyph cuts each glyph from the page's
 * texture. Texels become points during parsing, so a later change of the content scale factor does
 * not reach a loaded font.
 */
#include "engine/render/BitmapFont.h"

#include <map>
#include <sstream>

#include "engine/io/Files.h"
#include "engine/io/Malformed.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// One line of the file: a kind, then key=value pairs.
struct Line {
    std::string_view content;

    // Compares the whole first word, so "chars" is not taken for "char".
    bool is(std::string_view kind) const { return content.substr(0, content.find(' ')) == kind; }

    // The space and the equals sign around the key keep "x" from matching "xoffset=". In "char
    // id=65 x=10 y=4", the key x gives "10". The result points into the line and is valid only as
    // long as that is.
    std::string_view text(const std::string& key) const {
        const std::size_t at = content.find(' ' + key + '=');
        if (at == content.npos) throw Malformed("a line lacks its " + key);
        const std::string_view rest = content.substr(at + key.size() + 2);
        if (rest.starts_with('"')) return rest.substr(1, rest.find('"', 1) - 1);
        // getline leaves the carriage return of a Windows line ending in place, so a value ends
        // there too.
        return rest.substr(0, rest.find_first_of(" \r"));
    }

    int number(const std::string& key, int lowest = 0, int highest = kMaxTexels) const {
        return parseInt(text(key), lowest, highest, key);
    }
};

BitmapFont::Glyph parseGlyph(const Line& line, const Texture& texture, float pointsPerTexel) {
    const TexelRect source{line.number("x"), line.number("y"), line.number("width"), line.number("height")};
    if (!texture.contains(source)) throw Malformed("a glyph lies outside the page");
    const auto points = [&](const std::string& key) {
        return static_cast<float>(line.number(key, -kMaxTexels)) * pointsPerTexel;
    };
    // yoffset counts down from the top of the line while y grows upwards. At one point per texel,
    // yoffset 3 and height 10 put the box from -13 up to -3.
    const Rect box{{points("xoffset"), -points("yoffset") - points("height")}, {points("width"), points("height")}};
    return {texture.quad(source, box), points("xadvance")};
}

}  // namespace

const BitmapFont* BitmapFont::load(const std::string& file) {
    static auto& cache = *new std::map<std::string, std::optional<BitmapFont>>;
    const auto [entry, isNew] = cache.try_emplace(file);
    std::optional<BitmapFont>& font = entry->second;
    // A failed load stays in the cache as an empty entry, so the file is not read again. Entries
    // of a map do not move, which keeps returned pointers valid.
    if (isNew) {
        if (const auto text = files::readAsset(file)) font = parse(*text, file);
    }
    return font ? &*font : nullptr;
}

std::optional<BitmapFont> BitmapFont::parse(std::string_view text, const std::string& file) {
    return parseOrLog(file, [&]() -> std::optional<BitmapFont> {
        const float pointsPerTexel = 1 / Director::instance().getContentScaleFactor();
        BitmapFont font;
        font.file = file;
        int glyphsToCome = 0;
        std::istringstream lines{std::string(text)};
        for (std::string content; std::getline(lines, content);) {
            const Line line{content};
            if (line.is("common")) {
                font.lineHeight = static_cast<float>(line.number("lineHeight", 1)) * pointsPerTexel;
            } else if (line.is("page")) {
                if (font.texture) throw Malformed("it has more than one page");
                // If this gives null, the char lines are skipped and the check after the loop
                // refuses the font.
                font.texture = TextureCache::instance().load(std::string(line.text("file")));
            } else if (line.is("chars")) {
                glyphsToCome = line.number("count", 0, 0x10FFFF);
            } else if (line.is("char") && font.texture) {
                const auto character = static_cast<char32_t>(line.number("id", 0, 0x10FFFF));
                font.glyphs[character] = parseGlyph(line, *font.texture, pointsPerTexel);
                --glyphsToCome;
            }
        }
        if (!font.texture || font.lineHeight == 0) throw Malformed("it has no page or no line height");
        // A count of 3 with only two char lines leaves 1, the sign of a file cut short. More
        // glyphs than announced are accepted.
        if (glyphsToCome > 0 || font.glyphs.empty()) throw Malformed("glyphs are missing from its end");
        return font;
    });
}

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const {
    const auto found = glyphs.find(character);
    if (found != glyphs.end()) return &found->second;
    reportMissing(format("U+%04X in %s", character, file));
    return nullptr;
}

}  // namespace engine
