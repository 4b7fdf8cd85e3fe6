/*
 * Builds a weapon from its table row and keeps the stats of the growing ones in step with a use
 * count. The count is saved, but the attack and reach it leads to are not: loading and each
 * counted use both end in updateData, which works them out afresh. setUseCnt changes the count
 * alone, so updateData has to follow it.
 */
#include "Classes/Data/WeaponData.h"

#include <algorithm>

#include "Classes/Data/AppData.h"
#include "Classes/Data/Tables/WeaponTable.h"
#include "Classes/Utils/LocalizedString.h"
#include "engine/core/Log.h"

namespace {

/// A hammer that gains a point of attack with each use.
struct Growth {
    int id;
    int attackMax;
    int endUseCnt;  ///< The use that brings the last message.
    const char* growKey;
    const char* endKey;
};

constexpr Growth kGrowths[] = {
    {WeaponId::kToy, 255, 254, "STR_WEAPON_101_GROW", "STR_WEAPON_101_END"},
    {WeaponId::kRusty, 128, WeaponData::kRustyGrownUseCnt, "STR_WEAPON_102_GROW", "STR_WEAPON_102_END"},
};

// Their reach, in tiles. The toy's moves out when it is fully grown; the rusty one's lengthens as it goes.
constexpr int kYoungArea = 2;
constexpr int kGrownToyArea = 3;
constexpr int kGrownRustyArea = 10;
constexpr int kRustyUsesPerTile = 10;

// Null means the weapon does not grow, and callers use that as the test.
const Growth* growthOf(int id) {
    const Growth* found = std::ranges::find(kGrowths, id, &Growth::id);
    return found == std::end(kGrowths) ? nullptr : found;
}

}  // namespace

WeaponData* WeaponData::create(int id) {
    if (id < 1) return nullptr;
    WeaponData* weapon = create();
    weapon->addIdToKeyPrefix(id);
    const WeaponRow* row = std::ranges::find(kWeaponTable, id, &WeaponRow::id);
    // An unknown id leaves before setValue, so the identifier stays 0 and the stats keep their
    // defaults, though the key prefix has already been given the id.
    if (row == std::end(kWeaponTable)) {
        engine::assertionFailed(kUnsupportedId);
        return weapon;
    }

    const bool grows = growthOf(id) != nullptr;
    // This replaces the whole struct, so releaseWeaponCnt, which is not named here, is 0. A
    // growing weapon holds the table's attack until updateData runs.
    weapon->setValue({
        .identifier = id,
        .innerName = LocalizedString(row->nameKey),
        .price = row->price,
        .attack = row->attack,
        .attackAreaMin = row->attackAreaMin,
        .attackArea = row->attackArea,
        .attackCnt = row->attackCnt,
        .criticalRate = 1,
        .chargePer = row->chargePer,
        .isGrowth = grows,
        .isAttackIgnoring = grows,
        .color = row->color,
        .headCenterDistance = row->headCenterDistance,
        .headTopDistance = row->headTopDistance,
        .releaseStarCnt = row->releaseStarCnt,
        .isSecret = id >= WeaponId::kToy,
        .type = id == WeaponId::kToy ? WeaponType::Instant : WeaponType::Charge,
    });
    weapon->_isOpen = weapon->_isBought = id == WeaponId::kFirst;
    return weapon;
}

BaseData::SavedFields WeaponData::savedFields() {
    SavedFields fields = ItemData::savedFields();
    fields.push_back({"useCnt", &_useCnt});
    return fields;
}

void WeaponData::loadData() {
    BaseData::loadData();
    // A negative count is raised to 0 before the stats are derived from it.
    _useCnt = std::max(_useCnt, 0);
    updateData();
}

bool WeaponData::getIsReleaseStarCnt() const {
    return _values.releaseStarCnt <= AppData::sharedInstance()->getQuestStarCnt();
}

bool WeaponData::getIsReleaseWeaponCnt() const {
    return _values.releaseWeaponCnt <= AppData::sharedInstance()->getWeaponCnt();
}

void WeaponData::addUseCnt() {
    // Capping before adding keeps the sum in range: 9,999,998 becomes 9,999,999, and that stays as
    // it is.
    _useCnt = std::min(_useCnt, kUseCntMax - 1) + 1;
    updateData();
}

void WeaponData::updateData() {
    const int id = _values.identifier;
    if (const Growth* growth = growthOf(id)) {
        // An unused hammer has an attack of 1. The toy reaches 255 at use 254, and its reach goes
        // from 2 to 3 in the same step.
        _values.attack = std::clamp(_useCnt, 0, growth->attackMax - 1) + 1;
        if (id == WeaponId::kToy) {
            _values.attackArea = _values.attack == growth->attackMax ? kGrownToyArea : kYoungArea;
            _values.attackAreaMin = _values.attackArea;
        } else {
            // After 35 uses this is 2 + 3 = 5 tiles, and from 80 uses on it stays at 10. The
            // nearest reach is left alone.
            _values.attackArea = std::clamp(kYoungArea + _useCnt / kRustyUsesPerTile, kYoungArea, kGrownRustyArea);
        }
    }
    PlayerData* player = AppData::sharedInstance()->getPlayerData();
    if (player->getWeaponId() == id) player->setWeaponId(id);
}

std::string WeaponData::getGrowthMsg() const {
    const Growth* growth = growthOf(_values.identifier);
    // Call this after addUseCnt. For the toy, a count of 253 gives the growth text, 254 the last
    // one and 255 nothing.
    if (!growth || _useCnt > growth->endUseCnt) return "";
    return LocalizedFormat(_useCnt == growth->endUseCnt ? growth->endKey : growth->growKey, getName());
}
