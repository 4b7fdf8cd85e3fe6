/*
 * Gives the stage tests a stage held by the fixture, dice that can be foretold, and a description
 * of objects as text.
 */
#include "tests/stages/StageTest.h"

#include "Classes/Utils/Utils.h"
#include "engine/core/Format.h"

using namespace engine;

StageTest::LoadedDice& StageTest::loadDice() {
    const auto dice = std::make_shared<LoadedDice>();
    platform().random = dice;
    return *dice;
}

StageSprite& StageTest::build(int questId, int stageId) {
    // Replacing the container lets go of the previous stage.
    _container = make<Node>();
    StageSprite* stage = StageSprite::create(_container, make<Node>(), {}, questId, stageId);
    if (!stage) throw std::runtime_error(format("quest %d has no map", questId));
    // Drops temporary references now, so that the container is what keeps the stage alive.
    drainAutoreleasePool();
    return *stage;
}

std::vector<std::string> StageTest::describe(StageSprite& stage, int fromTile, int toTile) {
    std::vector<std::string> words;
    for (ObjectSprite* object : stage.getEnemyArr()) {
        const Vec2 tile = Utils::pixelToTile(object->getBasePosition());
        if (tile.x < fromTile || tile.x > toTile) continue;
        const auto* enemy = dynamic_cast<EnemyObjectSprite*>(object);
        // Whatever is not an enemy must be a block here, as the cast is unchecked.
        const int id = enemy ? enemy->getIdentifier() : static_cast<BlockObjectSprite*>(object)->getIdentifier();
        words.push_back(format("%s%d@%g,%g", enemy ? "E" : "B", id, tile.x, tile.y));
    }
    return words;
}
