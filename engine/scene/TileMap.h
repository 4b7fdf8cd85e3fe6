#pragma once

#include <string>
#include <vector>

#include "engine/io/TmxFile.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// The tile layers of a Tiled map, drawn as scenery and anchored at the bottom left.
class TileMap : public Node {
public:
    /// Null when the map cannot be loaded.
    static TileMap* create(const std::string& file);

    /// Takes on the map's size. False, with a line in the log, when it or its tile set is missing or malformed.
    bool load(const std::string& file);

protected:
    void draw(Renderer& renderer, const Transform& toScreen) override;

private:
    TmxFile _map;
    Size _tileSize;  ///< Points.
    const Texture* _texture = nullptr;
    std::vector<TexturedQuad> _tileSet;
};

}  // namespace engine
