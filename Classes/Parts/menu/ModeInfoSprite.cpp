/*
 * Builds the labels shared by the info panels and sets their places from one of two layouts. A
 * subclass writes the titles once in its init, and then fills the rows through Row::compare or
 * Row::clear in its updateView. Positions are set apart from the texts, so update3Line can switch
 * the layout at any time after init.
 */
#include "Classes/Parts/menu/ModeInfoSprite.h"

#include "Classes/Parts/menu/MenuKit.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

/// Measured from the base position: the columns' right edges and the rows' tops.
struct Layout {
    float scale, titleX, nowX, arrowX, changeX, subX, rowY[2];
};

// clang-format off
//                         scale  title  now  arrow  change  sub   rows
constexpr Layout kCompact{ 0.75f,    46,  81,   111,    155, 210, {2, -11}};
// The change and sub columns stay where they are; the others move right and the second row moves
// down to make room for larger text.
constexpr Layout kFullSize{    1,    60,  95,   125,    155, 210, {2, -20}};
// clang-format on

constexpr Vec2 kCommentOffset{0, -24};

constexpr Color kRise{0, 255, 0};
constexpr Color kFall{255, 0, 0};

}  // namespace

bool ModeInfoSprite::init() {
    if (!Sprite::init()) return false;
    // The labels are tagged in reading order.
    int tag = 0;
    // The name gets tag 0, the rows 1 to 5 and 6 to 10, and the comment 11.
    _name = ui::add(this, tag++, ui::label(), Anchor::kTopLeft, _basePos);
    for (Row& row : _rows) {
        // Right-aligned, so the digits of both rows line up however long the numbers are.
        for (Label** column : {&row.title, &row.now, &row.arrow, &row.change, &row.sub}) {
            *column = ui::add(this, tag++, ui::label(), Anchor::kTopRight);
        }
        row.title->setOpacity(ui::kCaption);
        row.arrow->setOpacity(ui::kCaption);
        row.arrow->setString("→");
    }
    _comment = ui::add(this, tag, ui::label(), Anchor::kTopLeft);

    update3Line(true);
    // A virtual call: it reaches the subclass's updateView before the rest of the subclass's init
    // has run.
    updateView(0);
    return true;
}

void ModeInfoSprite::update3Line(bool isCompact) {
    const Layout& layout = isCompact ? kCompact : kFullSize;
    const auto place = [&](Label* label, Vec2 offset) {
        // Replaces the scale that ui::label gave; the name label is not passed here and keeps its
        // own.
        label->setScale(layout.scale);
        label->setPosition(_basePos + offset);
    };
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        const float y = layout.rowY[i];
        // In the compact layout the first title ends at x = 18 + 46 = 64 with its top at y = -10 +
        // 2 = -8; the second row's top is at -21.
        place(_rows[i].title, {layout.titleX, y});
        place(_rows[i].now, {layout.nowX, y});
        place(_rows[i].arrow, {layout.arrowX, y});
        place(_rows[i].change, {layout.changeX, y});
        place(_rows[i].sub, {layout.subX, y});
    }
    place(_comment, kCommentOffset);
}

void ModeInfoSprite::Row::compare(int before, int after) const {
    const Color color = after > before ? kRise : after < before ? kFall : kWhite;
    now->setString(std::to_string(before));
    // Undoes an earlier clear, which hides the arrow and keeps its text.
    arrow->setVisible(true);
    change->setString(std::to_string(after));
    change->setColor(color);
    // The sign is always written and the number padded to four places: 5 gives "(  +5)", -12 gives
    // "( -12)" and no change gives "(  +0)".
    sub->setString(format("(%+4d)", after - before));
    sub->setColor(color);
}

void ModeInfoSprite::Row::clear() const {
    for (Label* label : {now, change, sub}) label->setString("");
    arrow->setVisible(false);
}
