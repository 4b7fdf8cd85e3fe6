#pragma once

#include "Classes/Data/ItemData.h"
#include "engine/core/Color.h"

/// One hammer: its design, whether the player has it, and for the two that grow, what use has made of it.
class WeaponData : public ItemData {
public:
    enum class WeaponType {
        Charge = 1,   ///< A touch charges and the release swings.
        Instant = 2,  ///< A touch swings at once.
    };

    struct Values {
        int identifier = 0;
        std::string innerName;
        int price = 0;
        int attack = 0;
        int attackAreaMin = 1;   ///< The nearest reach of a swing, in tiles.
        int attackArea = 0;      ///< The farthest.
        int attackCnt = 1;       ///< Shock waves to a swing.
        float criticalRate = 0;  ///< A factor on the chance of a critical hit.
        int chargePer = 0;       ///< A bonus on the charge, in percent.
        bool isGrowth = false;
        bool isAttackIgnoring = false;  ///< The hero's level and skills add nothing to its attack.
        engine::Color color = engine::kWhite;
        float headCenterDistance = 0;  ///< In dots from the grip.
        float headTopDistance = 0;     ///< The same to the head's tip, where the reach starts.
        int releaseStarCnt = 0;
        int releaseWeaponCnt = 0;
        bool isSecret = false;  ///< Stars never open it.
        WeaponType type = WeaponType::Charge;
    };

    static constexpr int kUseCntMax = 9'999'999;
    /// The use at which the rusty hammer has finished growing and is ready to be exchanged.
    static constexpr int kRustyGrownUseCnt = 128;

    static WeaponData* create() { return engine::make<WeaponData>(); }
    /// Null for an id below 1. An id that the table lacks is an assertion, and gives an unfilled row.
    static WeaponData* create(int id);

    WeaponData() : ItemData("weaponData") {}

    void loadData() override;

    void setValue(const Values& values) { _values = values; }

    int getIdentifier() const { return _values.identifier; }
    void setIdentifier(int value) { _values.identifier = value; }
    const std::string& getName() const { return _values.innerName; }
    const std::string& getInnerName() const { return _values.innerName; }
    void setInnerName(const std::string& value) { _values.innerName = value; }
    int getPrice() const { return _values.price; }
    void setPrice(int value) { _values.price = value; }
    int getAttack() const { return _values.attack; }
    void setAttack(int value) { _values.attack = value; }
    int getAttackAreaMin() const { return _values.attackAreaMin; }
    void setAttackAreaMin(int value) { _values.attackAreaMin = value; }
    int getAttackArea() const { return _values.attackArea; }
    void setAttackArea(int value) { _values.attackArea = value; }
    int getAttackCnt() const { return _values.attackCnt; }
    void setAttackCnt(int value) { _values.attackCnt = value; }
    float getCriticalRate() const { return _values.criticalRate; }
    void setCriticalRate(float value) { _values.criticalRate = value; }
    int getChargePer() const { return _values.chargePer; }
    void setChargePer(int value) { _values.chargePer = value; }
    bool getIsGrowth() const { return _values.isGrowth; }
    bool getIsAttackIgnoring() const { return _values.isAttackIgnoring; }
    engine::Color getColor() const { return _values.color; }
    void setColor(engine::Color value) { _values.color = value; }
    float getHeadCenterDistance() const { return _values.headCenterDistance; }
    void setHeadCenterDistance(float value) { _values.headCenterDistance = value; }
    float getHeadTopDistance() const { return _values.headTopDistance; }
    void setHeadTopDistance(float value) { _values.headTopDistance = value; }
    int getReleaseStarCnt() const { return _values.releaseStarCnt; }
    int getReleaseWeaponCnt() const { return _values.releaseWeaponCnt; }
    bool getIsSecret() const { return _values.isSecret; }
    WeaponType getType() const { return _values.type; }
    void setType(WeaponType value) { _values.type = value; }

    // Whether the player has the stars, and the weapons, that open this one.
    bool getIsReleaseStarCnt() const;
    bool getIsReleaseWeaponCnt() const;

    /// Stages cleared with it.
    int getUseCnt() const { return _useCnt; }
    void setUseCnt(int value) { _useCnt = value; }
    void addUseCnt();

    /// Grows to match the use count, and if it is equipped, passes its stats on to the hero.
    void updateData();
    /// What the result screen says of the last use; empty when there is nothing to say.
    std::string getGrowthMsg() const;

private:
    SavedFields savedFields() override;

    Values _values;
    int _useCnt = 0;
};
