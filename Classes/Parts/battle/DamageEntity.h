/*
 * Holds the result of a hit as plain values. A fresh one reads as 0 damage, neither critical nor
 * guarded, and no setter touches another field, so raising a flag leaves the damage as it was.
 */
#pragma once

#include "engine/core/Ref.h"

/// The outcome of one hit.
class DamageEntity : public engine::Ref {
public:
    static DamageEntity* create() { return engine::make<DamageEntity>(); }
    bool init() { return true; }

    float getDamage() const { return _damage; }
    void setDamage(float value) { _damage = value; }
    bool getIsCritical() const { return _isCritical; }
    void setIsCritical(bool value) { _isCritical = value; }
    /// Whether the hit was guarded.
    bool getIsDefense() const { return _isDefense; }
    void setIsDefense(bool value) { _isDefense = value; }

private:
    float _damage = 0;
    bool _isCritical = false;
    bool _isDefense = false;
};
