/*
 * Builds an enemy's stats from constant tables. The id is both the search key and the source of
 * quest and type; the other stats are copied from the row that is found, and a second table
 * supplies the offset.
 */
#include "Classes/Data/EnemyData.h"

#include <algorithm>

#include "Classes/Data/Ids.h"
#include "Classes/Data/Tables/EnemyTable.h"
#include "engine/core/Log.h"

namespace {

constexpr int kFirstBossType = 11;

}  // namespace

EnemyData* EnemyData::create(int id) {
    if (id < 1) return nullptr;
    EnemyData* enemy = create();
    const EnemyRow* row = std::ranges::find(kEnemyTable, id, &EnemyRow::id);
    if (row == std::end(kEnemyTable)) {
        engine::assertionFailed(kUnsupportedId);
        return enemy;
    }

    // Id 2012 gives type 12 and quest 20. Type 12 is at least 11, so it is a boss.
    const int type = id % kObjectIdsPerQuest;
    enemy->setValue({
        .identifier = id,
        .stageId = id / kObjectIdsPerQuest,
        .type = type,
        .hp = row->hp,
        .attack = row->attack,
        .defense = row->defense,
        .agility = row->agility,
        .attackArea = row->attackArea,
        .money = row->money,
        .exp = row->exp,
        .size = row->size,
        .isBoss = type >= kFirstBossType,
        .isCounterAttack = row->isCounterAttack,
        .continuousAttack = row->continuousAttack,
        .isFirstAttack = row->isFirstAttack,
    });
    // An id without a row here keeps the default offset.
    for (const EnemyOffsetRow& shifted : kEnemyOffsetTable) {
        if (shifted.id == id) enemy->setOffsetPosition(shifted.offset);
    }
    return enemy;
}
