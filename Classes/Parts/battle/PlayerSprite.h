#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "Classes/Data/WeaponData.h"
#include "Classes/Parts/battle/HammerSprite.h"
#include "Classes/Parts/battle/HpSprite.h"

class ChargeSprite;

/// The hero, built from the player's record, weapon and costume. He walks to a target, charges, swings, and guards
/// whenever he does neither. His anchor is his bottom right corner, so his x is his front edge; lengths are in dots.
class PlayerSprite : public HpSprite {
public:
    enum class State { Built, Idle, Ready, Swinging };

    static PlayerSprite* create() { return engine::make<PlayerSprite>(); }
    bool init() override;
    /// Reloads his stats, weapon and costume, and fills his hit points.
    void updateView();
    /// Walks, charges and heals. It is not scheduled: his owner calls it.
    void update(float dt) override;

    int getWeaponId() const { return _weaponId; }
    WeaponData::WeaponType getWeaponType() const { return _weaponType; }
    float getWeaponCriticalRate() const { return _weaponCriticalRate; }
    int getWeaponAttackCnt() const { return _weaponAttackCnt; }
    int getWeaponChargePer() const { return _weaponChargePer; }
    float getHeadCenterDis() const { return _headCenterDis; }
    float getHeadTopDis() const { return _headTopDis; }
    int getWearId() const { return _wearId; }
    engine::Vec2 getOffsetPos() const { return {}; }
    State getState() const { return _state; }
    HammerSprite* getHammerSprite() const { return _hammer; }
    /// Where the hammer's head lands, in the parent's space.
    float getHammerCenterPositionX() const;

    // Walking.

    float getWalkPositionX() const { return _walkPositionX; }
    void setWalkPositionX(float x) { _walkPositionX = x; }
    void setWalkEnable(bool enable);
    void runWalk();
    void updateWalk(bool isWalking);

    // Charging.

    /// A finger came down. During a swing, the charge begins when the swing ends.
    void runCharge();
    void initCharge();
    /// Drops the charge without a swing and raises the guard.
    void clearCharge();
    /// The seconds of the running charge that count.
    double getChargeTime(double now) const;
    /// How full such a charge is, from 0 to 1.
    float getChargeRate(double chargeTime) const;
    /// How far a swing with such a charge reaches.
    float getAttackDistance(float chargeRate) const;
    /// Shows a charge: reach marker, ring, glow, orbs and the flash when it is full.
    void updateCharge(float chargeRate);
    void onUpdatechargeEff(float dt);

    // Swinging.

    /// False during a swing.
    bool getControlEnable() const { return _controlEnable; }
    /// Starts a swing and gives its first wave; null when he cannot swing now.
    AttackEntity* runAttack();
    void animAttack(AttackEntity* attack);
    /// The impact: posts kNotificationPlayerAttack.
    void onRunAttack(AttackEntity* attack);
    void onRunAttackEnd();

    // Being hit.

    DamageEntity* runDamage(AttackEntity* attack, float strength) override;
    int getGuardDamage(int damage) const override;
    void animDamage(const DamageEntity* damage);
    void onRunDamageEnd() { setWalkEnable(true); }

    // Poses. The first three need a live hero and stop his walk; the next two end his part in the battle.

    void runKeep();
    void runReady();
    void runBack();
    void runGlad();
    void runFeelDown();

    // The poses' pictures alone.

    void animKeep();
    void animReady() { animKeep(); }
    void animBack();
    void animGlad();
    void animWalk();
    void animFeelDown();
    void animDie();
    void animEnd() { stopActionByTag(kPoseAction); }
    void onAnimKeepUpdate();
    void onAnimBackUpdate();
    void onAnimGladUpdate();

    // Small labels that rise over his head.

    void showMoney(int money);
    void onShowMoneyEnd(Node* label) { label->removeFromParent(); }
    void showExp(int exp);
    void onShowExpEnd(Node* label) { label->removeFromParent(); }

private:
    enum class ChargeLevel { None, Charging, Full };
    using Beat = void (PlayerSprite::*)();

    static constexpr int kSwingAction = 1;
    static constexpr int kPoseAction = 2;
    /// Where his hand is at rest, and the hammer's lean there.
    static constexpr engine::Vec2 kHand{7, 2};
    static constexpr float kRestAngle = 45;

    void initChargeDisplay();
    void tintChargeDisplay(const WeaponData& weapon);
    void replaceHammer();
    void walk(float dt);
    bool drawCritical() const;
    /// Drops the charge and its display at once.
    void endCharge();

    std::string frameName(std::string_view pose, int number = 1) const;
    engine::RefPtr<engine::Action> animateFrames(std::string_view pose, std::initializer_list<int> numbers,
                                                 float secondsEach) const;
    bool standAs(State state);
    void startTwoFramePose(Beat first, Beat following);
    void showNextFrame(std::string_view pose, engine::Vec2 firstHand, engine::Vec2 secondHand);
    void restHammer(float angle);
    void dropHammer();
    void showGain(const std::string& text, engine::Color color, float belowTop, void (PlayerSprite::*onEnd)(Node*));

    int _weaponId = 1;
    WeaponData::WeaponType _weaponType = WeaponData::WeaponType::Charge;
    float _weaponCriticalRate = 0;
    int _weaponAttackCnt = 0;
    int _weaponChargePer = 0;
    float _headCenterDis = 0;
    float _headTopDis = 0;
    int _wearId = 1;

    State _state = State::Built;
    int _keepCnt = 0;  ///< Which frame of a two-frame pose is showing.

    bool _walkEnable = false;
    bool _isWalking = false;
    float _walkSpeed = 0;
    float _walkPositionX = 0;

    bool _controlEnable = true;
    bool _attackHold = false;  ///< A weapon that does not charge swings on while the finger is down.
    bool _isCharging = false;
    bool _chargeReserved = false;
    double _chargeStartTime = 0;
    ChargeLevel _chargeLevel = ChargeLevel::None;

    HammerSprite* _hammer = nullptr;
    ChargeSprite* _orbs = nullptr;
    Sprite* _glow = nullptr;
    Sprite* _marker = nullptr;
    Sprite* _ring = nullptr;
    Sprite* _flash = nullptr;
};
