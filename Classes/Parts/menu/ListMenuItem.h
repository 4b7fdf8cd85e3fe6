#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

/// One row of a ListLayer: an arrow and a name on a plate that lights up. A subclass fills it from its identifier.
class ListMenuItem : public engine::MenuItem {
public:
    /// The identifier of an empty row, and the chosen id while no row is chosen.
    static constexpr int kNoId = 0;

    bool init() override;
    void setContentSize(engine::Size size) override;
    /// Also lays the row out, so this is where a subclass places its own children.
    void setAnchorPoint(engine::Vec2 anchor) override;

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    /// The owner hears of the tap first; then the row becomes the chosen one.
    void activate() override;

    int getIdentifier() const { return _identifier; }
    void setIdentifier(int identifier);
    bool getIsChose() const { return _isChose; }
    virtual void setIsChose(bool isChose);
    virtual void updateView() {}

    engine::Sprite* getArrowSprite() const { return _arrow; }
    engine::Label* getNameLabel() const { return _name; }

protected:
    Node* getPlate() const { return _plate; }

private:
    int _identifier = kNoId;
    bool _isChose = false;
    Node* _plate = nullptr;
    engine::Sprite* _arrow = nullptr;
    engine::Label* _name = nullptr;
};
