/*
 * Turns a string into positioned glyph quads whenever text, font or alignment changes, so that
 * drawing only submits them. layOut goes over the lines twice: the first pass finds the widest
 * line and the total height, the second places each glyph against that size. Both measure with
 * forEachGlyph, so widths and pen positions agree.
 */
#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

template <class Visit>
void forEachLine(std::string_view text, const Visit& visit) {
    // The comparison admits start == size, so a trailing line feed yields a last empty line: "a\n"
    // visits "a" and then "". An empty text would visit one empty line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        visit(text.substr(start, end - start));
        start = end + 1;
    }
}

/// Visits each glyph with the pen's place on the line, and returns the line's width.
template <class Visit>
float forEachGlyph(const BitmapFont& font, std::string_view line, const Visit& visit) {
    float pen = 0;
    while (!line.empty()) {
        const BitmapFont::Glyph* glyph = font.find(takeCharacter(line));
        // A character that the font lacks takes no room.
        if (!glyph) continue;
        visit(*glyph, pen);
        pen += glyph->advance;
    }
    return pen;
}

float widthOf(const BitmapFont& font, std::string_view line) {
    return forEachGlyph(font, line, [](const BitmapFont::Glyph&, float) {});
}

}  // namespace

Label* Label::create(std::string_view text, const std::string& fontFile) {
    auto* label = make<Label>();
    // Set directly, not through setString, so that setFont lays out just once.
    label->_text = text;
    label->setFont(fontFile);
    return label;
}

void Label::setString(std::string_view text) {
    if (text == _text) return;
    _text = text;
    layOut();
}

void Label::setFont(const std::string& fontFile) {
    _font = BitmapFont::load(fontFile);
    layOut();
}

void Label::setAlignment(TextAlignment alignment) {
    _alignment = alignment;
    layOut();
}

void Label::layOut() {
    _glyphs.clear();
    if (!_font || _text.empty()) return setContentSize({});

    Size size;
    forEachLine(_text, [&](std::string_view line) {
        size = {std::max(size.width, widthOf(*_font, line)), size.height + _font->lineHeight};
    });
    setContentSize(size);

    const float slack = _alignment == TextAlignment::Left ? 0.0f : _alignment == TextAlignment::Center ? 0.5f : 1.0f;
    // Lines are placed from the top down, with y pointing up: two lines of height 20 have their
    // tops at 40 and 20.
    float top = size.height;
    forEachLine(_text, [&](std::string_view line) {
        const float left = (size.width - widthOf(*_font, line)) * slack;
        forEachGlyph(*_font, line, [&](const BitmapFont::Glyph& glyph, float pen) {
            _glyphs.emplace_back(glyph.quad).box.origin += {left + pen, top};
        });
        top -= _font->lineHeight;
    });
}

void Label::draw(Renderer& renderer, const Transform& toScreen) {
    const Rgba color = getDrawColor();
    for (const TexturedQuad& glyph : _glyphs) renderer.drawQuad(_font->texture, glyph, toScreen, color);
}

}  // namespace engine
