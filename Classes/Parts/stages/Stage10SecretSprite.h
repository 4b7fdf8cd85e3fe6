#pragma once

#include "Classes/Data/Ids.h"
#include "Classes/Parts/battle/StageSprite.h"

/// The log line of the basement and the passage: the enemies' quest, and the place within a run of ten stages.
inline constexpr char kDungeonLogFormat[] = "魔王城地下：%d-%d";

/// A floor of the basement; the stage id is the floor. Each depth of ten floors brings back the enemies of one of the
/// first ten quests, pale and strong, and ends with its boss.
class Stage10SecretSprite : public StageSprite {
public:
    /// The depth: 1 on floors 1 to 10, and 10 on floors 91 to 100.
    int getEnemyQuestId() const override;
    int getBlockQuestId() const override { return QuestId::kBasement; }
    void initObjects(engine::Vec2 basePos) override;
    void createPattern(engine::Vec2 origin, int level) override;
    using StageSprite::createEnemy;
    EnemyObjectSprite* createEnemy(int id, engine::Vec2 position, TowerRelation* tower) override;
};
