#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct BitmapFont;

/// How the shorter lines of a label lie against its longest.
enum class TextAlignment { Left, Center, Right };

/// UTF-8 text in a bitmap font, anchored at its centre. Lines break only at line feeds.
class Label : public Node {
public:
    static Label* create(std::string_view text, const std::string& fontFile);
    Label() { Node::setAnchorPoint({0.5f, 0.5f}); }

    const std::string& getString() const { return _text; }
    void setString(std::string_view text);
    void setFont(const std::string& fontFile);
    void setAlignment(TextAlignment alignment);

protected:
    void draw(Renderer& renderer, const Transform& toScreen) override;

private:
    void layOut();

    const BitmapFont* _font = nullptr;
    std::string _text;
    TextAlignment _alignment = TextAlignment::Left;
    std::vector<TexturedQuad> _glyphs;
};

}  // namespace engine
