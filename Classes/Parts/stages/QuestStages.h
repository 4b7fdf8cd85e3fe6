#pragma once

// The stages of the story's twenty quests. Each class has its table of patterns in the source of its name.

#include <array>

#include "Classes/Data/Ids.h"
#include "Classes/Parts/battle/StageSprite.h"

/// The stages of quest 1.
class Stage1Sprite : public StageSprite {
public:
    void createPattern(engine::Vec2 origin, int level) override;
};

/// The stages of quest 2.
class Stage2Sprite : public StageSprite {
public:
    void createPattern(engine::Vec2 origin, int level) override;
};

/// The stages of quest 3. Quests 4 and 5 lay out their own objects in the same way.
class Stage3Sprite : public StageSprite {
public:
    void createPattern(engine::Vec2 origin, int level) override;
};
class Stage4Sprite : public Stage3Sprite {};
class Stage5Sprite : public Stage3Sprite {};

/// The stages of quest 6.
class Stage6Sprite : public StageSprite {
public:
    void createPattern(engine::Vec2 origin, int level) override;
};

/// The stages of quest 7.
class Stage7Sprite : public StageSprite {
public:
    void createPattern(engine::Vec2 origin, int level) override;
};

/// The stages of quest 8.
class Stage8Sprite : public StageSprite {
public:
    void createPattern(engine::Vec2 origin, int level) override;
};

/// The stages of quest 9.
class Stage9Sprite : public StageSprite {
public:
    void createPattern(engine::Vec2 origin, int level) override;
};

/// The stages of quest 10, its hidden boss stage among them.
class Stage10Sprite : public StageSprite {
public:
    void createPattern(engine::Vec2 origin, int level) override;
};

/// The stages of quests 11 and 12, and the schedule of every quest that has ten stages.
class Stage11Sprite : public StageSprite {
public:
    void initObjects(engine::Vec2 basePos) override;
    void createPattern(engine::Vec2 origin, int level) override;

protected:
    using Schedule = std::array<int, kPatternsPerStage>;

    /// The pattern levels of a stage from 1 to 10.
    static Schedule getSchedule(int stageId);
};

/// The stages of quests 13 and 14.
class Stage13Sprite : public Stage11Sprite {
public:
    void createPattern(engine::Vec2 origin, int level) override;
};

/// The stages of quest 15.
class Stage15Sprite : public Stage13Sprite {
public:
    void createPattern(engine::Vec2 origin, int level) override;
};

/// The stages of quests 16 to 19, where blocks begin to lie across towers.
class Stage16Sprite : public Stage15Sprite {
public:
    void createPattern(engine::Vec2 origin, int level) override;
};

/// The stages of quest 20 and its hidden boss stage: those of quest 16 with last bosses of their own.
class Stage20Sprite : public Stage16Sprite {
public:
    int getEnemyQuestId() const override { return QuestId::kEp3Last; }
    int getBlockQuestId() const override { return QuestId::kEp3Last; }
    void createPattern(engine::Vec2 origin, int level) override;
};
