#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// One picture on a sprite sheet. Measures are in points.
struct SpriteFrame {
    std::string name;
    const Texture* texture = nullptr;
    Size size;          ///< Before its clear edges were trimmed away.
    TexturedQuad quad;  ///< What is left, within that size.
};

/// Every sheet's frames by name. A frame keeps its address for the life of the process.
class FrameCache {
public:
    static FrameCache& instance();

    /// Adds all of a sheet's frames, or, when either asset is missing or malformed, logs that and adds none.
    bool addSheet(const std::string& plistFile, const std::string& textureFile);
    /// Null, and reported missing, when no sheet has the frame.
    const SpriteFrame* find(std::string_view name) const;

private:
    std::map<std::string, SpriteFrame, std::less<>> _frames;
};

}  // namespace engine
