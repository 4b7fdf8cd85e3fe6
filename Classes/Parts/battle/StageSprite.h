#pragma once

#include <span>
#include <string>
#include <vector>

#include "Classes/Parts/battle/BlockObjectSprite.h"
#include "Classes/Parts/battle/EnemyObjectSprite.h"
#include "Classes/Parts/battle/PatternLevels.h"
#include "Classes/Parts/battle/TowerRelation.h"
#include "engine/scene/TileMap.h"

/// One stage: a quest's map as scenery, with the blocks, enemies, towers and signs placed on it in patterns of ten
/// tiles. Each quest derives a class that says what the patterns are. Positions are in dots.
class StageSprite : public engine::TileMap {
public:
    enum class BlockType { Soft = 1, Hard, WideSoft, WideHard };
    /// The ordinary enemies are the numbers 1 to 6.
    enum class EnemyType { Boss = 11, SecondBoss, SpecialBoss, SecondSpecialBoss };
    using Towers = std::span<TowerRelation* const>;

    /// Builds the stage of the quest's class and adds it to the stage container, and its objects to the object
    /// container. Null, with nothing added to either, when the map cannot be loaded.
    static StageSprite* create(Node* stageContainer, Node* objContainer, engine::Vec2 point, int questId, int stageId);
    /// A new, autoreleased and still unbuilt stage of the quest's class.
    static StageSprite* getInstance(int questId);

    using TileMap::init;
    bool init(Node* stageContainer, Node* objContainer, engine::Vec2 point, int questId, int stageId);
    /// The map, the signs and the end length alone.
    bool init(Node* stageContainer, Node* objContainer, engine::Vec2 point, const std::string& mapFile);
    void cleanup() override;

    int getQuestId() const { return _questId; }
    int getStageId() const { return _stageId; }
    int getTmxQuestId() const { return _questId; }
    /// The quests whose catalogue rows the types stand for.
    virtual int getEnemyQuestId() const { return _questId; }
    virtual int getBlockQuestId() const { return _questId; }
    engine::Vec2 getBasePos() const { return _basePos; }
    /// From the stage's x to the goal; 0 when there is none.
    float getEndLength() const { return _endLength; }
    bool getSignVisible() const { return _signVisible; }
    void setSignVisible(bool visible);

    /// Its parent, and so not retained.
    Node* getStageContainer() const { return _stageContainer; }
    void setStageContainer(Node* node) { _stageContainer = node; }
    Node* getObjContainer() const { return _objContainer; }
    void setObjContainer(Node* node) { _objContainer = node; }

    /// Every block and enemy, from left to right and then upward.
    engine::RefVector<ObjectSprite>& getEnemyArr() { return _enemyArr; }
    engine::RefVector<TowerRelation>& getRelationArr() { return _relationArr; }
    static bool compareEnemy(const ObjectSprite* a, const ObjectSprite* b);

    // What a quest's class may replace.

    virtual void initEndLength();
    /// Places the stage's schedule of patterns; here that of the first ten quests.
    virtual void initObjects(engine::Vec2 basePos);
    /// Places one pattern.
    virtual void createPattern(engine::Vec2 /*origin*/, int /*level*/) {}
    /// Every other form of creation goes through these two. The tower may be null.
    virtual BlockObjectSprite* createBlock(int id, engine::Vec2 position, TowerRelation* tower);
    virtual EnemyObjectSprite* createEnemy(int id, engine::Vec2 position, TowerRelation* tower);

    // What patterns are made with.

    void initSigns(engine::Vec2 basePos);
    /// Places one more pattern on a stage that is built already.
    void addPattern(int index, int level);
    /// The next variant, 0 to 3. They come in shuffled rounds of four.
    int getLevelIdx();
    void addLevelIdx();
    static engine::Vec2 getTileToPos(float tileX, float tileY, engine::Vec2 origin);
    TowerRelation* createTowerRelation(engine::Vec2 basePosition);
    BlockObjectSprite* createBlock(BlockType type, engine::Vec2 position, TowerRelation* tower);
    EnemyObjectSprite* createEnemy(EnemyType type, engine::Vec2 position, TowerRelation* tower);
    /// These lie across several towers.
    BlockObjectSprite* createBlock(int id, engine::Vec2 position, Towers towers);
    BlockObjectSprite* createBlock(BlockType type, engine::Vec2 position, Towers towers);
    EnemyObjectSprite* createEnemy(int id, engine::Vec2 position, Towers towers);
    EnemyObjectSprite* createEnemy(EnemyType type, engine::Vec2 position, Towers towers);

protected:
    static engine::Vec2 getPatternOrigin(int index, engine::Vec2 basePos);
    /// Places patterns of these levels one after another from the start.
    void createPatterns(engine::Vec2 basePos, std::span<const int> levels);
    void setEndLength(float length) { _endLength = length; }

    /// Puts a new object on the stage, and on top of the tower if there is one. Null is passed on.
    template <std::derived_from<ObjectSprite> T>
    T* placeObject(T* object, engine::Vec2 position, TowerRelation* tower) {
        if (object) addObject(*object, position, tower);
        return object;
    }

private:
    void addObject(ObjectSprite& object, engine::Vec2 position, TowerRelation* tower);
    int toId(BlockType type) const;
    int toId(EnemyType type) const;
    void sortObjects();

    int _questId = 0;
    int _stageId = 0;
    engine::Vec2 _basePos;
    float _endLength = 0;
    bool _signVisible = true;
    Node* _stageContainer = nullptr;
    engine::RefPtr<Node> _objContainer;
    std::vector<int> _levelIdxArr;
    engine::RefVector<ObjectSprite> _enemyArr;
    engine::RefVector<TowerRelation> _relationArr;
    engine::RefVector<engine::Sprite> _signArr;
};
