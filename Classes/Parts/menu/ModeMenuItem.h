#pragma once

#include "engine/scene/Menu.h"

/// A button of the hub's mode bar: an icon on a plate that can wear the "new" badge.
class ModeMenuItem : public engine::PictureItem {
public:
    /// Picks the set of plates.
    enum SizeType : int { kSizeStandard = 1 };

    static ModeMenuItem* create(Node* icon, Callback callback, SizeType sizeType);
    void initWithNormalSprite(Node* icon, Callback callback, SizeType sizeType);

    bool getNewVisible() const { return _newVisible; }
    void setNewVisible(bool visible);
    SizeType getSizeType() const { return _sizeType; }

private:
    void showPlate();

    bool _newVisible = false;
    SizeType _sizeType = kSizeStandard;
};
