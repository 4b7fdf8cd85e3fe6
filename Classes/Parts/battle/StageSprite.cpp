/*
 * Builds a stage: loads the map named after the quest, sets the signs and the goal, then lays
 * patterns along the ground and sorts what they placed. The outer init stores the ids and the base
 * position first, because the inner one reads them for the signs, the map's position and the goal.
 * Patterns come from createPattern, which a quest's class overrides, and are made with the
 * createBlock and createEnemy forms; these lead to addObject, which puts the object in the
 * container, the sorted list and, if given, a tower.
 */
#include "Classes/Parts/battle/StageSprite.h"

#include <algorithm>
#include <utility>

#include "Classes/Data/Ids.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Utils/Utils.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// In tiles.
constexpr float kRunUp = 5;   // Before the first pattern.
constexpr float kRunOut = 5;  // From the goal to the map's end.
constexpr float kGroundDepth = 8;
constexpr float kFirstArenaLength = 35;  // The two hidden bosses' stages.
constexpr float kLastArenaLength = 40;

struct Sign {
    const char* frame;
    float tile;
};
constexpr Sign kSigns[] = {
    {"game_sign_start.png", 2.5f}, {"game_sign_25m.png", 29},      {"game_sign_50m.png", 54},
    {"game_sign_75m.png", 79},     {"game_sign_goal.png", 102.5f},
};

// clang-format off
/// The pattern levels of stages 1 to 5.
constexpr int kSchedule[StageId::kShortQuestLast][kPatternsPerStage] = {
    {1, 1, 1, 1, 1, 2, 2, 2, 2, 2},
    {2, 2, 2, 2, 2, 3, 3, 3, 3, 3},
    {3, 3, 3, 3, 3, 4, 4, 4, 4, 4},
    {4, 4, 4, 4, 4, 5, 5, 5, 5, 5},
    {5, 5, 5, 5, 6, 6, 6, 6, 6, kBossLevel},
};
// clang-format on
constexpr int kHiddenBossIndex = 2;

// The object has its position before it joins a tower here, and it goes on top of them in the
// order given.
template <class T>
T* layAcross(StageSprite::Towers towers, T* object) {
    if (!object) return nullptr;
    for (TowerRelation* tower : towers) object->joinRelation(tower);
    return object;
}

}  // namespace

StageSprite* StageSprite::create(Node* stageContainer, Node* objContainer, Vec2 point, int questId, int stageId) {
    StageSprite* stage = getInstance(questId);
    return stage->init(stageContainer, objContainer, point, questId, stageId) ? stage : nullptr;
}

bool StageSprite::init(Node* stageContainer, Node* objContainer, Vec2 point, int questId, int stageId) {
    _questId = questId;
    _stageId = stageId;
    _basePos = point * 0.5f;
    if (!init(stageContainer, objContainer, point, format("game_stage_%02d.tmx", getTmxQuestId()))) return false;
    initObjects(_basePos);
    sortObjects();
    return true;
}

bool StageSprite::init(Node* stageContainer, Node* objContainer, Vec2 /*point*/, const std::string& mapFile) {
    if (!load(mapFile)) return false;
    setScale(ZQVMainManager::getGameManager()->getScale());
    setStageContainer(stageContainer);
    setObjContainer(objContainer);
    // Signs go into the object container, so it must be set by now.
    if (_stageId > StageId::kScenery) initSigns(_basePos);
    stageContainer->addChild(this);
    setPosition(getTileToPos(0, -kGroundDepth, _basePos));
    // Must follow setScale, since the goal is measured on the scaled map, and initSigns, since an
    // arena hides just the signs that exist by then.
    initEndLength();
    return true;
}

/// The object container may be the stage's own parent, and the two would then keep each other alive.
void StageSprite::cleanup() {
    TileMap::cleanup();
    setStageContainer(nullptr);
    setObjContainer(nullptr);
}

void StageSprite::initSigns(Vec2 /*basePos*/) {
    for (const auto& [frame, tile] : kSigns) {
        Sprite* sign = _objContainer->addChild(Sprite::create(frame));
        sign->setAnchorPoint({0.5f, 0});
        sign->setPositionX(Utils::tileToPixel(tile));
        _signArr.emplace_back(sign);
    }
}

void StageSprite::setSignVisible(bool visible) {
    if (visible == std::exchange(_signVisible, visible)) return;
    for (Sprite* sign : _signArr) sign->setVisible(visible);
}

void StageSprite::initEndLength() {
    const bool isArena =
        _stageId == StageId::kHiddenBoss && (_questId == QuestId::kEp1Last || _questId == QuestId::kEp3HiddenBoss);
    if (isArena) {
        _endLength = Utils::tileToPixel(_questId == QuestId::kEp1Last ? kFirstArenaLength : kLastArenaLength);
        setSignVisible(false);
    } else {
        _endLength = getContentSize().width * getScale() - Utils::tileToPixel(kRunOut);
    }
}

// Stages in the schedule get ten patterns, the hidden boss's stage gets one, scenery gets none,
// and other ids fail the assertion.
void StageSprite::initObjects(Vec2 basePos) {
    if (_stageId >= StageId::kFirst && _stageId <= StageId::kShortQuestLast) {
        createPatterns(basePos, kSchedule[_stageId - StageId::kFirst]);
    } else if (_stageId == StageId::kHiddenBoss) {
        // Index 2 puts the pattern 5 + 2 x 10 = 25 tiles from the base position, inside both arena
        // lengths.
        createPattern(getPatternOrigin(kHiddenBossIndex, basePos), kSpecialBossLevel);
    } else if (_stageId != StageId::kScenery) {
        assertionFailed(kUnsupportedId);
    }
}

void StageSprite::createPatterns(Vec2 basePos, std::span<const int> levels) {
    int index = 0;
    for (const int level : levels) createPattern(getPatternOrigin(index++, basePos), level);
}

void StageSprite::addPattern(int index, int level) {
    createPattern(getPatternOrigin(index, _basePos), level);
    // New objects are appended, so the list loses its left-to-right order until it is sorted
    // again.
    sortObjects();
}

Vec2 StageSprite::getPatternOrigin(int index, Vec2 basePos) {
    return getTileToPos(kRunUp + kPatternTiles * index, 0, basePos);
}

Vec2 StageSprite::getTileToPos(float tileX, float tileY, Vec2 origin) {
    return origin + Utils::tileToPixel(Vec2{tileX, tileY});
}

// A round is used up before the next is shuffled, so its four calls give four different variants;
// the last of one round and the first of the next may be equal.
int StageSprite::getLevelIdx() {
    if (_levelIdxArr.empty()) addLevelIdx();
    const int variant = _levelIdxArr.front();
    _levelIdxArr.erase(_levelIdxArr.begin());
    return variant;
}

void StageSprite::addLevelIdx() {
    for (const int variant : {0, 1, 2, 3}) _levelIdxArr.push_back(variant);
    Utils::shuffleArr(_levelIdxArr);
}

// Compares by x, then by y, as a strict order: equal positions put neither first, and the stable
// sort then keeps the order they had.
bool StageSprite::compareEnemy(const ObjectSprite* a, const ObjectSprite* b) {
    const Vec2 first = a->getBasePosition();
    const Vec2 second = b->getBasePosition();
    return first.x != second.x ? first.x < second.x : first.y < second.y;
}

void StageSprite::sortObjects() {
    std::ranges::stable_sort(_enemyArr, compareEnemy);
}

TowerRelation* StageSprite::createTowerRelation(Vec2 basePosition) {
    return _relationArr.emplace_back(TowerRelation::create(basePosition));
}

void StageSprite::addObject(ObjectSprite& object, Vec2 position, TowerRelation* tower) {
    _objContainer->addChild(&object);
    object.placeAt(position);
    _enemyArr.emplace_back(&object);
    if (tower) object.joinRelation(tower);
}

// Blocks have a quest id of their own, so a class can take blocks and enemies from different
// quests.
int StageSprite::toId(BlockType type) const {
    return static_cast<int>(type) + kObjectIdsPerQuest * getBlockQuestId();
}

// The quest's number comes from a virtual, so a class can borrow another quest's enemies. Were
// kObjectIdsPerQuest 100, SecondBoss (12) of quest 20 would be 2012.
int StageSprite::toId(EnemyType type) const {
    return static_cast<int>(type) + kObjectIdsPerQuest * getEnemyQuestId();
}

BlockObjectSprite* StageSprite::createBlock(int id, Vec2 position, TowerRelation* tower) {
    return placeObject(BlockObjectSprite::create(id), position, tower);
}

BlockObjectSprite* StageSprite::createBlock(BlockType type, Vec2 position, TowerRelation* tower) {
    return createBlock(toId(type), position, tower);
}

BlockObjectSprite* StageSprite::createBlock(int id, Vec2 position, Towers towers) {
    // The null selects the virtual form, so a class that replaces it also makes these objects; the
    // towers are joined afterward in layAcross.
    return layAcross(towers, createBlock(id, position, nullptr));
}

BlockObjectSprite* StageSprite::createBlock(BlockType type, Vec2 position, Towers towers) {
    return createBlock(toId(type), position, towers);
}

EnemyObjectSprite* StageSprite::createEnemy(int id, Vec2 position, TowerRelation* tower) {
    return placeObject(EnemyObjectSprite::create(id), position, tower);
}

EnemyObjectSprite* StageSprite::createEnemy(EnemyType type, Vec2 position, TowerRelation* tower) {
    return createEnemy(toId(type), position, tower);
}

EnemyObjectSprite* StageSprite::createEnemy(int id, Vec2 position, Towers towers) {
    return layAcross(towers, createEnemy(id, position, nullptr));
}

// A type takes two steps: toId makes it an id, and the id form lays it across the towers.
EnemyObjectSprite* StageSprite::createEnemy(EnemyType type, Vec2 position, Towers towers) {
    return createEnemy(toId(type), position, towers);
}
