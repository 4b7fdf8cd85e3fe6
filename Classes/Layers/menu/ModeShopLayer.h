#pragma once

#include "Classes/Layers/menu/ModeListLayer.h"
#include "Classes/Parts/menu/ModeInfoSprite.h"

/// Base of the two screens where gold is spent. Choosing a row compares it with what the hero has; the button buys it.
class ModeShopLayer : public ModeListLayer {
public:
    void onEnter() override;

protected:
    /// The shop's texts have keys that begin with `textKey`, which by itself is the list's title.
    bool initShop(std::string textKey, ModeInfoSprite* panel);

    /// Whether the chosen row can be had, and so whether the button is enabled.
    virtual void updateCmd() = 0;
    virtual void onBuyClicked(engine::MenuItem* button) = 0;

    // The three moments of a visit.
    void welcome(ModeViewSprite* strip, bool hasNews);
    void showChoice();
    /// Says the shop's line of that number.
    void closeDeal(int lineNumber);

private:
    void onMoneyUpdate();
    std::string line(int number) const;

    std::string _textKey;
    ModeInfoSprite* _panel = nullptr;
};
