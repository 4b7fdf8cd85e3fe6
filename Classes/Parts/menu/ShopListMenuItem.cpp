/*
 * Adds a lock and the wording of price, sold and requirement to a row with a value. setEnabled
 * sets the lock's brightness, one of the show methods then writes the value, and showLock comes
 * last because it measures that value. Out of this order, setEnabled would overwrite the value's
 * opacity and the lock would stand where the old text put it.
 */
#include "Classes/Parts/menu/ShopListMenuItem.h"

#include "Classes/Data/AppData.h"
#include "Classes/Parts/menu/MenuKit.h"
#include "Classes/Utils/Common.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {
constexpr float kLockGap = 4;
}

bool ShopListMenuItem::initWithTags(int newMarkTag, int priceTag, int lockTag) {
    if (!ValueListMenuItem::initWithTags(newMarkTag, priceTag)) return false;
    _lock = ui::add(this, lockTag, Sprite::create("mode_list_lock.png"), Anchor::kRight);
    _lock->setColor(kColorLightRed);
    return true;
}

void ShopListMenuItem::setAnchorPoint(Vec2 anchor) {
    ValueListMenuItem::setAnchorPoint(anchor);
    alignIcon(_lock);
}

void ShopListMenuItem::setEnabled(bool enabled) {
    ValueListMenuItem::setEnabled(enabled);
    getValueLabel()->setOpacity(ui::solidIf(enabled));
    _lock->setOpacity(ui::solidIf(enabled));
}

void ShopListMenuItem::showPrice(int price) {
    const bool canPay = AppData::sharedInstance()->getMoneyData()->canUseAmount(price);
    // Too little gold changes the look and leaves the enabled state alone.
    showValue(format("%dG", price), canPay ? kWhite : kColorLightRed, ui::solidIf(canPay));
}

void ShopListMenuItem::showSold() {
    showValue("SOLD", kWhite, ui::kDim);
}

void ShopListMenuItem::showRequirement(const std::string& text) {
    showValue(text, kColorLightRed, ui::kDim);
}

void ShopListMenuItem::showLock(bool isLocked) {
    _lock->setVisible(isLocked);
    _lock->setPositionX(getValueLabel()->getBoundingBox().minX() - kLockGap);
}
