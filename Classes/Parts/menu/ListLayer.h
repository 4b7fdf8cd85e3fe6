#pragma once

#include <vector>

#include "Classes/Parts/menu/ListMenu.h"

/// Marks a class as one that owns a list.
class ListLayerDelegate {};

/// A titled panel that pages through ids, five rows at a time, from the last id to the first. A subclass supplies the
/// rows, which turn an id into a look. Only the `update` operations and taps redraw it.
class ListLayer : public engine::Layer {
public:
    using Handler = std::function<void(ListMenuItem* row)>;

    bool init() override;
    void cleanup() override;

    /// Who hears of a tap on a row.
    void setTarget(Handler handler) { _handler = std::move(handler); }
    void setString(const std::string& title);
    /// Keeps the page, which may then be past the end.
    void updateIdArr(std::vector<int> ids) { _idArr = std::move(ids); }

    void clearChosenId() { _menu->setChosenId(ListMenuItem::kNoId); }
    void clearPager() { _pagerIdx = 0; }
    /// Back to the first page, with no row chosen.
    void initView();
    virtual void updateView();

    /// Counted from 0.
    int getPagerIdx() const { return _pagerIdx; }
    /// Turns to that page, or the nearest there is.
    void updatePagerIdx(int page);

    Node* getDelegate() const { return _delegate; }
    void setDelegate(Node* delegate) { _delegate = delegate; }

    ListMenu* getMenu() const { return _menu; }
    engine::MenuItem* getPagerNextItem() const { return _nextButton; }
    engine::MenuItem* getPagerPrevItem() const { return _prevButton; }
    Node* getListBgSpr() const { return getChildByTag(kTagBackground); }

protected:
    enum Tag { kTagBackground, kTagPlate, kTagPager, kTagMenu, kTagNext, kTagPrev, kTagTitlePlate, kTagTitle };

    /// The top edge of the panel, and of all that sits on its border.
    static constexpr float kTop = 292;
    static constexpr float kPlateMargin = 4;

    virtual void initControl() {}
    /// Null leaves the row's place empty.
    virtual ListMenuItem* createListItem() { return nullptr; }

private:
    void initList();
    int getPageCnt() const;
    void updatePager();
    void onListClicked(ListMenuItem* row);
    void onPagerClicked(engine::MenuItem* button);

    engine::RefPtr<Node> _delegate;
    Handler _handler;
    std::vector<ListMenuItem*> _itemArr;  ///< Top row first.
    std::vector<int> _idArr;
    int _pagerIdx = 0;

    ListMenu* _menu = nullptr;
    engine::MenuItem* _nextButton = nullptr;
    engine::MenuItem* _prevButton = nullptr;
};
