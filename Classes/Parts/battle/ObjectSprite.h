#pragma once

#include <vector>

#include "Classes/Parts/battle/BaseRelation.h"
#include "Classes/Parts/battle/HpSprite.h"

/// Whatever the hero can break. It rests with its bottom left corner on its base position, is jolted by a hit, and
/// leaves the stage shortly after it dies, posting kNotificationObjectRemove.
class ObjectSprite : public HpSprite {
public:
    bool init() override;

    /// Where it returns to after every jolt. Setting it does not move the sprite.
    engine::Vec2 getBasePosition() const { return _basePosition; }
    void setBasePosition(engine::Vec2 value) { _basePosition = value; }
    /// Gives it a new base position and puts it there at once.
    void placeAt(engine::Vec2 basePosition);
    /// The same with a short fall.
    void settleTo(engine::Vec2 basePosition);
    /// Its footprint in a stack, in dots.
    engine::Size getSize() const { return _size; }
    engine::Vec2 getCollisionPosition() const override;

    int getMoney() const { return _money; }
    void setMoney(int value) { _money = value; }
    int getExp() const { return _exp; }
    void setExp(int value) { _exp = value; }

    /// The towers it belongs to. They retain it, and not the other way round.
    std::vector<BaseRelation*>& getRelationArr() { return _relationArr; }
    void joinRelation(BaseRelation* relation);
    /// How many of its towers have reached it in the current pass.
    int getRelationUpdateCnt() const { return _relationUpdateCnt; }
    void setRelationUpdateCnt(int value) { _relationUpdateCnt = value; }
    void clearRelationUpdateCnt() { _relationUpdateCnt = 0; }
    void addRelationUpdateCnt() { ++_relationUpdateCnt; }

    /// Shows the picture for its present state.
    virtual void updateView() {}
    DamageEntity* runDamage(AttackEntity* attack, float strength) override;
    virtual void runDie();
    void onDieEnd(float /*dt*/) { removeSprite(); }
    void removeSprite() override;

protected:
    /// Seconds from its death to its leaving.
    static constexpr float kDyingTime = 0.2f;

    /// Takes what blocks and enemies have in common from a row of either catalogue.
    template <class Row>
    void takeStats(const Row& row) {
        fillHp(row.getHp());
        setDefense(row.getDefense());
        _money = row.getMoney();
        _exp = row.getExp();
        _size = row.getSize();
    }
    /// The passage's objects grow with its levels, 1 to 20.
    static int clampPassageLevel(int level);
    void growForPassage(int level);

    /// How long it hangs in the air before it falls, in seconds.
    virtual float getFallDelay() const { return 0; }
    /// Plays the effect unless it was played a moment ago, so that what breaks together makes one sound.
    static void playDeathSound(int effectId, double& lastSoundTime);

private:
    engine::Vec2 _basePosition;
    engine::Size _size;
    int _relationUpdateCnt = 0;
    std::vector<BaseRelation*> _relationArr;
    int _money = 0;
    int _exp = 0;
};
