#pragma once

#include "Classes/Parts/battle/BaseRelation.h"
#include "Classes/Parts/battle/ObjectSprite.h"

/// A column of objects that stand on one another, bottom first. An object may lie across several towers: it rests on
/// the highest of them, and each goes on above it once all have come that far.
class TowerRelation : public BaseRelation {
public:
    static TowerRelation* create(engine::Vec2 basePosition) { return engine::make<TowerRelation>(basePosition); }
    bool init(engine::Vec2 basePosition);
    ~TowerRelation() override;

    /// The column's foot.
    engine::Vec2 getBasePosition() const { return _basePosition; }
    void setBasePosition(engine::Vec2 value) { _basePosition = value; }
    const engine::RefVector<ObjectSprite>& getObjectArr() const { return _objectArr; }

    /// Puts the object on top. ObjectSprite::joinRelation also lets the object know.
    void addObject(ObjectSprite* object) override { _objectArr.emplace_back(object); }
    void removeObject(ObjectSprite* object) override;

    /// Stacks the live members above `from`, or all of them, at once.
    void initView(ObjectSprite* from = nullptr) { arrange(from, false); }
    /// Lets them fall into place. Every object's relation update count must have been cleared for this pass.
    void updateView(ObjectSprite* from) override { arrange(from, true); }

private:
    void arrange(ObjectSprite* from, bool isAnimated);

    engine::Vec2 _basePosition;
    engine::RefVector<ObjectSprite> _objectArr;
};
