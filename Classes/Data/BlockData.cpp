/*
 * Fills a block with the values that belong to its id. The id splits into a quest and a type
 * counted from 1; the type then picks a column of the quest's table row or, in the score attack, a
 * pair of tier and size. Both lookups give an empty optional for what the tables do not hold.
 */
#include "Classes/Data/BlockData.h"

#include <algorithm>
#include <optional>

#include "Classes/Data/Ids.h"
#include "Classes/Data/Tables/BlockTable.h"
#include "engine/core/Log.h"

namespace {

using Stats = std::optional<BlockData::Values>;

Stats questBlock(int questId, int index) {
    const BlockRow* row = std::ranges::find(kBlockTable, questId, &BlockRow::questId);
    if (row == std::end(kBlockTable) || index < 0 || index >= kBlockTypeCnt) return {};
    return BlockData::Values{.hp = row->hp[index],
                             .defense = row->defense[index],
                             .money = row->money[index],
                             .exp = row->exp[index],
                             .size = kBlockSizes[index]};
}

Stats scoreAttackBlock(int index) {
    constexpr int kSizeCnt = std::size(kScoreBlockSizes);
    if (index < 0 || index >= std::ssize(kScoreBlockTiers) * kSizeCnt) return {};
    // Each tier spans `kSizeCnt` indices in a row: with 3 sizes, index 7 would be tier 2 and size
    // 1.
    const ScoreBlockTierRow& tier = kScoreBlockTiers[index / kSizeCnt];
    const ScoreBlockSizeRow& size = kScoreBlockSizes[index % kSizeCnt];
    return BlockData::Values{.hp = tier.hp * size.hpFactor,
                             .defense = tier.defense,
                             .money = (tier.tier + 1) * size.moneyPerTier,
                             .size = size.size};
}

}  // namespace

BlockData* BlockData::create(int id) {
    if (id < 1) return nullptr;
    BlockData* block = create();
    const int questId = id / kObjectIdsPerQuest;
    const int type = id % kObjectIdsPerQuest;
    // An id that is an exact multiple of `kObjectIdsPerQuest` has type 0, hence index -1, which
    // the range checks turn down.
    Stats values = questId == QuestId::kScoreAttack ? scoreAttackBlock(type - 1) : questBlock(questId, type - 1);
    if (!values) {
        engine::assertionFailed(kUnsupportedId);
        // The caller gets a block without table values here, and null only for an id below 1.
        return block;
    }
    values->identifier = id;
    values->stageId = questId;
    values->type = type;
    block->setValue(*values);
    return block;
}
