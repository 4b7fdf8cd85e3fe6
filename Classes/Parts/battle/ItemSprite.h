#pragma once

#include "Classes/Parts/battle/ExSprite.h"

/// A coin to pick up. No stage drops one at present.
class ItemSprite : public ExSprite {
public:
    static ItemSprite* create() { return engine::make<ItemSprite>(); }
    bool init() override {
        setFrame("game_money_small.png");
        return true;
    }

    bool getControlEnable() const { return _controlEnable; }
    void setControlEnable(bool value) { _controlEnable = value; }
    int getMoney() const { return _money; }
    void setMoney(int value) { _money = value; }

private:
    bool _controlEnable = true;
    int _money = 0;
};
