#pragma once

#include "Classes/Parts/stages/QuestStages.h"

/// A level of the passage; the stage id is the level. The levels go round in laps of ten, and each lap makes the same
/// objects stronger and gives them another colour.
class Stage103Sprite : public Stage20Sprite {
public:
    int getEnemyQuestId() const override { return QuestId::kPassage; }
    int getBlockQuestId() const override { return QuestId::kPassage; }
    void initObjects(engine::Vec2 basePos) override;
    void createPattern(engine::Vec2 origin, int level) override;
    using Stage20Sprite::createBlock;
    using Stage20Sprite::createEnemy;
    BlockObjectSprite* createBlock(int id, engine::Vec2 position, TowerRelation* tower) override;
    EnemyObjectSprite* createEnemy(int id, engine::Vec2 position, TowerRelation* tower) override;

    /// The tint of a lap's enemies. Its blocks have a darker shade of it.
    static engine::Color getObjectColor(int lap);

private:
    int getLap() const;
};
