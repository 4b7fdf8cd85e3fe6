/*
 * Keeps a balance, a reserved part of it and a running total. Spending and reserving both test
 * against the balance less the reservation, so what is set aside cannot be spent twice; settling
 * takes it off the balance. Adding and trying to spend post the update notification, while
 * reserving, releasing and settling do not.
 */
#include "Classes/Data/AmountData.h"

#include <algorithm>

#include "Classes/Utils/Saturating.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"

int AmountData::getFreeAmount() const {
    return saturatingSub(_amount, _reservedAmount);
}

void AmountData::addAmount(int amount) {
    // Both record the amount asked for, even where the cap lets in less: adding 10 to 9'999'995
    // leaves 9'999'999 but records 10.
    _lastChangeAmount = _lastAddAmount = amount;
    _amount = std::min(saturatingAdd(_amount, amount), kAmountMax);
    _totalAmount = std::min(saturatingAdd(_totalAmount, amount), kTotalAmountMax);
    engine::NotificationCenter::instance().post(getNotificationAmountUpdate());
}

bool AmountData::useAmount(int amount) {
    const bool isEnough = canUseAmount(amount);
    if (isEnough) {
        _lastChangeAmount = saturatingSub(0, amount);
        _amount = saturatingSub(_amount, amount);
    }
    engine::NotificationCenter::instance().post(getNotificationAmountUpdate());
    return isEnough;
}

bool AmountData::reserveAmount(int amount) {
    const bool isEnough = canUseAmount(amount);
    setReservedAmount(saturatingAdd(_reservedAmount, isEnough ? amount : 0));
    return isEnough;
}

void AmountData::unreserveAmount(int amount) {
    // Less than nothing set aside would let a spend take more than the purse holds.
    setReservedAmount(std::max(saturatingSub(_reservedAmount, amount), 0));
}

void AmountData::setReservedAmount(int amount) {
    _reservedAmount = amount;
    engine::log("予約金額が %dG になりました。", _reservedAmount);
}

bool AmountData::buyReservedAmount() {
    if (_reservedAmount == 0) return false;
    // Must precede the reset below: with 100 held and 30 reserved, the free 70 becomes the
    // balance.
    _amount = getFreeAmount();
    engine::log("予約金額 %dG を清算しました。", _reservedAmount);
    _reservedAmount = 0;
    return true;
}
