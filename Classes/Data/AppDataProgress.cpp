// What progress earns: the next stage, the next floor, weapons, and a better price for diamonds.

#include <algorithm>

#include "Classes/Data/AppData.h"
#include "Classes/Utils/Saturating.h"

namespace {

constexpr int kDiamondBasePrice = 500;

/// Each star within a band adds to the gold that a diamond buys.
struct PriceBand {
    int fromStars;
    int toStars;
    int goldPerStar;
};
constexpr PriceBand kDiamondPriceBands[] = {{0, 250, 20}, {250, 500, 50}, {500, 750, 100}};

/// Null after the last.
template <class Row>
Row* rowAfter(const engine::RefVector<Row>& rows, const Row* row) {
    auto position = std::ranges::find(rows, row, &engine::RefPtr<Row>::get);
    return position == rows.end() || ++position == rows.end() ? nullptr : position->get();
}

/// What is open already keeps its new mark as it is, and secrets are opened elsewhere.
template <class Row>
void openAsNew(Row& row) {
    if (row.getIsOpen() || row.getIsSecret()) return;
    row.setIsOpen(true);
    row.setIsNew(true);
}

void advance(int& level, int lastLevel, int& clearCnt) {
    if (level < lastLevel) {
        level = std::max(level, 0) + 1;
    } else {
        clearCnt = saturatingAdd(clearCnt, 1);
    }
}

}  // namespace

void AppData::updateReleaseQuestData(int questId, int detailId) {
    if (!isStageCleared(questId, detailId)) return;
    const QuestData* quest = getQuestDataAtId(questId);

    if (QuestDetailData* next = rowAfter(quest->getDetailArr(), quest->getDetailDataAtId(detailId))) {
        openAsNew(*next);
        // Only the basement follows the first hidden boss, and the story does not wait for that.
        if (questId != QuestId::kEp1Last || detailId != StageId::kHiddenBoss) return;
    }

    // The quests beside the story come as presents.
    const QuestData* next = rowAfter(_questDataList, quest);
    if (next && next->getIdentifier() <= QuestId::kEp3Last) openAsNew(*next->getDetailArr().front());
}

void AppData::updateQuestStarCnt() {
    _questStarCnt = saturatingSum(_questDataList, &QuestData::getStarCnt);
    _questStarCntMax = saturatingSum(_questDataList, &QuestData::getStarCntMax);
}

int AppData::getQuestPlayCnt() const {
    return saturatingSum(_questDataList, &QuestData::getPlayCnt);
}

bool AppData::isStageCleared(int questId, int detailId) const {
    const QuestDetailData* stage = getQuestDetailDataAtId(questId, detailId);
    return stage && stage->getIsClear();
}

bool AppData::getIsQuestEp1Cleared() const {
    return isStageCleared(QuestId::kEp1Last, StageId::kHiddenBoss);
}

bool AppData::getIsQuestEp2Cleared() const {
    return isStageCleared(QuestId::kEp2Last, StageId::kLongQuestLast);
}

bool AppData::getIsQuestEp3Cleared() const {
    return isStageCleared(QuestId::kEp3Last, StageId::kHiddenBoss);
}

void AppData::addQuestEp1SecretLevel() {
    advance(_questEp1SecretLevel, kBasementFloorMax, _questEp1SecretClearCnt);
}

void AppData::addQuestEp3EndlessLevel() {
    advance(_questEp3EndlessLevel, kPassageLevelMax, _questEp3EndlessClearCnt);
}

void AppData::updateReleaseWeaponData() {
    for (WeaponData* weapon : _weaponDataList) {
        if (weapon->getIsReleaseStarCnt() && weapon->getIsReleaseWeaponCnt()) openAsNew(*weapon);
    }
}

int AppData::getNextWeaponStarCnt() const {
    const auto closed = std::ranges::find_if_not(_weaponDataList, &WeaponData::getIsOpen);
    return closed == _weaponDataList.end() ? 0 : saturatingSub((*closed)->getReleaseStarCnt(), _questStarCnt);
}

int AppData::getWeaponCnt() const {
    return static_cast<int>(std::ranges::count_if(_weaponDataList, &WeaponData::getIsBought));
}

int AppData::getWeaponCntMax() const {
    return static_cast<int>(std::ranges::count_if(_weaponDataList, &WeaponData::getIsOpen));
}

int AppData::getDiamondPrice(int starCnt) {
    int price = kDiamondBasePrice;
    for (const auto& [from, to, goldPerStar] : kDiamondPriceBands) {
        price += (std::clamp(starCnt, from, to) - from) * goldPerStar;
    }
    return price;
}
