/*
 * Works out refills from the clock only when asked: the time left, the check and the use of points
 * each bring the count up to date first, and adding or using points ends in changeStamina, which
 * clamps the count.
 */
#include "Classes/Data/StaminaData.h"

#include "Classes/Utils/Common.h"
#include "Classes/Utils/Saturating.h"
#include "Classes/Utils/Utils.h"
#include "engine/core/NotificationCenter.h"

double StaminaData::getRecoverTimeLeft() {
    updateData();
    if (_stamina >= kFull) return 0;
    return std::max(_recoverTimeDef - (Utils::getTimeNow() - _lastUseTime), 0.0);
}

void StaminaData::updateData() {
    if (_lastUseTime <= 0 || _stamina >= kFull) return;
    const int periods = saturatingCast<int>((Utils::getTimeNow() - _lastUseTime) / _recoverTimeDef);
    const int points = std::min(periods, saturatingSub(kFull, _stamina));
    if (points < 1) return;
    // Moves on by whole periods and keeps the remainder: with 2 points and 700 seconds gone, 2
    // points are added and 100 seconds count toward the next.
    _lastUseTime += points * _recoverTimeDef;
    addStamina(points);
}

void StaminaData::addStamina(int points) {
    changeStamina(saturatingAdd(_stamina, points));
}

bool StaminaData::canUseStamina(int points) {
    updateData();
    return _stamina >= points;
}

bool StaminaData::useStamina(int points) {
    if (!canUseStamina(points)) return false;
    const int left = saturatingSub(_stamina, points);
    // Only a drop from full starts the clock; a use during a refill keeps the time already waited.
    if (_stamina >= kFull && left < kFull) _lastUseTime = Utils::getTimeNow();
    changeStamina(left);
    return true;
}

void StaminaData::changeStamina(int stamina) {
    const int before = std::exchange(_stamina, std::clamp(stamina, 0, kMax));
    if (_stamina > before) engine::NotificationCenter::instance().post(kNotificationStaminaUpdate);
}
