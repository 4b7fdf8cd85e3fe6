#pragma once

#include "Classes/Parts/battle/ObjectSprite.h"

class BlockData;

/// A block, which cracks twice before it breaks.
class BlockObjectSprite : public ObjectSprite {
public:
    /// Null for an id below 1.
    static BlockObjectSprite* create(int id) { return engine::make<BlockObjectSprite>(id); }
    using ObjectSprite::init;
    bool init(int id);
    virtual void setData(BlockData* row);

    int getIdentifier() const { return _identifier; }
    void setIdentifier(int value) { _identifier = value; }
    /// The quest whose table holds it. With the type, this names its pictures.
    int getStageId() const { return _stageId; }
    int getType() const { return _type; }
    /// Whether the last hit cracked it further.
    bool getIsViewChanged() const { return _isViewChanged; }

    void updateView() override;
    void runDie() override;

private:
    static inline double _lastSoundTime = 0;

    int _identifier = 0;
    int _stageId = 0;
    int _type = 0;
    int _viewLevel = 0;
    bool _isViewChanged = false;
};

/// A block of the passage, made stronger by its level.
class Block103ObjectSprite : public BlockObjectSprite {
public:
    static Block103ObjectSprite* create(int id, int level) { return engine::make<Block103ObjectSprite>(id, level); }
    using BlockObjectSprite::init;
    bool init(int id, int level);
    void setData(BlockData* row) override;

    int getLevel() const { return _level; }

private:
    int _level = 0;
};
