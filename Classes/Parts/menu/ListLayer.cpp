/*
 * Shows a long array of ids on a few fixed rows, which are built once in init and given new ids
 * whenever the page or the data changes. New ids appear after updateView or updatePagerIdx, which
 * both hand ids to the rows and then let the menu mark the chosen one. A tap on a row goes to the
 * handler, and a tap on a pager button turns the page.
 */
#include "Classes/Parts/menu/ListLayer.h"

#include <algorithm>

#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Utils/Utils.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

constexpr int kRowsPerPage = 5;
constexpr Size kRowSize{308, 30};
// The bottom left corner of the top row; the others follow 30 lower each time, at 198, 168, 138
// and 108.
constexpr Vec2 kTopRow{6, 228};

constexpr float kPagerX = 258;
constexpr float kPagerButtonOffset = 30;
constexpr float kPagerPlateMargin = 20;

}  // namespace

bool ListLayer::init() {
    if (!Layer::init()) return false;
    ui::add(this, kTagBackground, Sprite::create("mode_list.png"), Anchor::kTop, {Utils::getCenterPos().x, kTop});
    initList();
    updateView();
    return true;
}

// The reference counts as an owner, so a parent held here and the child it holds would keep each
// other alive.
void ListLayer::cleanup() {
    // The delegate would be the list's own parent.
    _delegate = nullptr;
    Layer::cleanup();
}

void ListLayer::initList() {
    // The tags set the drawing order, not the order of these calls: both plates have a lower tag
    // than the label they back.
    ui::add(this, kTagTitlePlate, ui::blackPlate());
    ui::add(this, kTagTitle, ui::label(), Anchor::kTop, {Utils::getCenterPos().x, kTop});
    ui::add(this, kTagPager, ui::label(), Anchor::kTop, {kPagerX, kTop});
    ui::add(this, kTagPlate, ui::blackPlate());
    _menu = ui::add(this, kTagMenu, make<ListMenu>(), Anchor::kBottomLeft);

    const auto addPagerButton = [this](const char* stem, int tag, float offset) {
        MenuItem* button = ui::button(
            stem, [this](MenuItem* item) { onPagerClicked(item); }, ui::ButtonKind::Switchable);
        // The pager buttons share the menu with the rows; ListMenu::updateView passes over them
        // because they are not ListMenuItems.
        return _menu->addChild(ui::place(button, Anchor::kTop, {kPagerX + offset, kTop}), 0, tag);
    };
    _prevButton = addPagerButton("mode_btn_prev", kTagPrev, -kPagerButtonOffset);
    _nextButton = addPagerButton("mode_btn_next", kTagNext, kPagerButtonOffset);

    Vec2 position = kTopRow;
    for (int place = 0; place < kRowsPerPage; ++place, position.y -= kRowSize.height) {
        ListMenuItem* row = createListItem();
        // The loop header still moves the position down, so a missing row leaves a gap on the
        // panel.
        if (!row) continue;
        row->setCallback([this, row](MenuItem*) { onListClicked(row); });
        row->setContentSize(kRowSize);
        _itemArr.push_back(_menu->addChild(ui::place(row, Anchor::kBottomLeft, position)));
    }
}

void ListLayer::setString(const std::string& title) {
    auto* label = getChildByTag<Label>(kTagTitle);
    label->setString(title);
    // Fitted after the text is set, since the plate takes its width from the label.
    ui::fitPlate(getChildByTag(kTagTitlePlate), label, kPlateMargin);
}

// Resets the state without redrawing, so the rows keep their old look until the next updateView.
void ListLayer::initView() {
    clearPager();
    _menu->initView();
}

void ListLayer::updateView() {
    updatePager();
    // One past the id for the top row. With 12 ids, page 0 shows indices 11 to 7, and page 2
    // starts from 2, shows 1 and 0 and leaves three rows with kNoId.
    int index = static_cast<int>(_idArr.size()) - kRowsPerPage * _pagerIdx;
    for (ListMenuItem* row : _itemArr) row->setIdentifier(--index >= 0 ? _idArr[index] : ListMenuItem::kNoId);
    // Comes after the rows have their new ids, because the chosen row is found by id.
    _menu->updateView();
}

int ListLayer::getPageCnt() const {
    // Rounds up: 11 ids make (11 + 4) / 5 = 3 pages, and no ids make 0.
    return (static_cast<int>(_idArr.size()) + kRowsPerPage - 1) / kRowsPerPage;
}

void ListLayer::updatePager() {
    const int pageCnt = getPageCnt();
    auto* label = getChildByTag<Label>(kTagPager);
    Node* plate = getChildByTag(kTagPlate);
    for (Node* part : std::initializer_list<Node*>{label, plate, _nextButton, _prevButton})
        part->setVisible(pageCnt > 1);
    if (pageCnt <= 1) return;

    const int page = std::min(_pagerIdx + 1, pageCnt);
    _nextButton->setEnabled(page < pageCnt);
    _prevButton->setEnabled(page > 1);
    label->setString(format("%d / %d", page, pageCnt));
    ui::fitPlate(plate, label, kPagerPlateMargin);
}

void ListLayer::updatePagerIdx(int page) {
    // The lower bound is applied last: with no ids the upper bound is -1, and the result must
    // still be 0.
    _pagerIdx = std::max(0, std::min(page, getPageCnt() - 1));
    updateView();
}

void ListLayer::onListClicked(ListMenuItem* row) {
    if (_handler) _handler(row);
}

void ListLayer::onPagerClicked(MenuItem* button) {
    updatePagerIdx(_pagerIdx + (button == _nextButton ? 1 : -1));
    ui::playEffect(kEffSelect);
}
