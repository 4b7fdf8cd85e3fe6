/*
 * Fills one table of sprite frames from sheets, each a property list with a texture. addSheet
 * loads both, lets parseFrame check and convert each entry, and stores the frames only when all
 * have passed. find then serves them by name.
 */
#include "engine/render/FrameCache.h"

#include "engine/io/Malformed.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// A null entry means that the value under this name is not a dictionary; the first key read then
// throws.
SpriteFrame parseFrame(const std::string& name, const Dictionary* entry, const Texture& texture) {
    const auto texels = [&](const char* key) {
        const Integer* value = entry ? entry->get<Integer>(key) : nullptr;
        if (!value || value->getValue() < 0 || value->getValue() > kMaxTexels) {
            throw Malformed(format("%s has no usable %s", name, key));
        }
        return static_cast<int>(value->getValue());
    };
    const auto points = [&](const char* key) {
        return static_cast<float>(texels(key)) / Director::instance().getContentScaleFactor();
    };
    const TexelRect source{texels("x"), texels("y"), texels("width"), texels("height")};
    if (!texture.contains(source)) throw Malformed(name + " lies outside the sheet");

    const Size size{points("sourceWidth"), points("sourceHeight")};
    // "top" counts down from the upper edge of the untrimmed picture, but y counts up from its
    // lower edge. At scale 1, sourceHeight 100, top 10 and height 60 give y = 30.
    const Rect box{{points("left"), size.height - points("top") - points("height")},
                   {points("width"), points("height")}};
    return {name, &texture, size, texture.quad(source, box)};
}

}  // namespace

FrameCache& FrameCache::instance() {
    static auto& cache = *new FrameCache;
    return cache;
}

bool FrameCache::addSheet(const std::string& plistFile, const std::string& textureFile) {
    const auto xml = files::readAsset(plistFile);
    const Dictionary* sheet = xml ? parsePropertyList(*xml, plistFile) : nullptr;
    const Texture* texture = TextureCache::instance().load(textureFile);
    if (!sheet || !texture) return false;

    return parseOrLog(plistFile, [&] {
        const auto* entries = sheet->get<Dictionary>("frames");
        if (!entries) throw Malformed("it lists no frames");
        // Gathered here first, so that a bad entry halfway leaves the table as it was.
        std::vector<SpriteFrame> frames;
        for (const auto& [name, entry] : entries->entries()) {
            frames.push_back(parseFrame(name, dynamic_cast<const Dictionary*>(entry.get()), *texture));
        }
        // A name already in the table is overwritten in place, so pointers from find stay valid
        // and show the new frame.
        for (const SpriteFrame& frame : frames) _frames[frame.name] = frame;
        return true;
    });
}

const SpriteFrame* FrameCache::find(std::string_view name) const {
    const auto found = _frames.find(name);
    if (found != _frames.end()) return &found->second;
    reportMissing(name);
    return nullptr;
}

}  // namespace engine
