#pragma once

#include "Classes/Data/BaseData.h"

/// A stamina count that refills with time. No stage costs any, but saves carry it.
class StaminaData : public BaseData {
public:
    /// Time refills up to here; only `addStamina` goes beyond.
    static constexpr int kFull = 5;
    static constexpr int kMax = 99;

    StaminaData() : BaseData("staminaData") {}

    /// Without the recovery that `updateData` would apply.
    int getStamina() const { return _stamina; }
    /// Seconds for one point.
    double getRecoverTimeDef() const { return _recoverTimeDef; }
    /// Seconds until the next point; 0 when full.
    double getRecoverTimeLeft();

    /// Adds the points that have come due.
    void updateData();
    void addStamina(int points);
    bool canUseStamina(int points);
    bool useStamina(int points);

private:
    SavedFields savedFields() override { return {{"stamina", &_stamina}, {"lastUseTime", &_lastUseTime}}; }
    void changeStamina(int stamina);

    double _lastUseTime = 0;  ///< When the point now refilling began to; 0 for never.
    int _stamina = kFull;
    double _recoverTimeDef = 300;
};
