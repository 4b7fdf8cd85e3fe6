/*
 * Sets up a block from its data row and picks its picture by the share of hit points left. The
 * passage variant adds its growth by overriding setData, which runs before the base init.
 */
#include "Classes/Parts/battle/BlockObjectSprite.h"

#include "Classes/Data/BlockData.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "engine/core/Format.h"

using namespace engine;

bool BlockObjectSprite::init(int id) {
    BlockData* row = BlockData::create(id);
    if (!row) return false;
    _identifier = id;
    setData(row);
    if (!ObjectSprite::init()) return false;
    _isViewChanged = false;
    return true;
}

void BlockObjectSprite::setData(BlockData* row) {
    _stageId = row->getStageId();
    _type = row->getType();
    takeStats(*row);
}

void BlockObjectSprite::updateView() {
    // Of 100 points, 60 left gives level 1, 50 gives 2 and 20 gives 3. The stored level starts at
    // 0, so the first call always sets a frame.
    const int level = gethp() <= 0.2f * getHpMax() ? 3 : gethp() <= 0.5f * getHpMax() ? 2 : 1;
    _isViewChanged = level != std::exchange(_viewLevel, level);
    if (_isViewChanged) setFrame(format("game_obj_%02d_%02d_%02d.png", _stageId, _type, level));
}

void BlockObjectSprite::runDie() {
    ObjectSprite::runDie();
    playDeathSound(kEffBlockDie, _lastSoundTime);
}

bool Block103ObjectSprite::init(int id, int level) {
    // Must be set before the base init, which calls setData and so reads the level.
    _level = clampPassageLevel(level);
    return BlockObjectSprite::init(id);
}

void Block103ObjectSprite::setData(BlockData* row) {
    BlockObjectSprite::setData(row);
    growForPassage(_level);
}
