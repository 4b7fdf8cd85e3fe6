// Building, loading and saving the records, and finding things among them.

#include "Classes/Data/AppData.h"

#include <algorithm>

#include "Classes/Data/Tables/QuestTable.h"
#include "Classes/Data/Tables/WeaponTable.h"
#include "Classes/Utils/FixedPoint.h"
#include "Classes/Utils/LocalizedString.h"
#include "Classes/Utils/OsUtils.h"

using engine::make;

namespace {

constexpr int kScoreAttackRecordId = 1;

/// The level limit break comes first: until it is loaded, the other skills' high levels do not exist.
constexpr int kSkillOrder[] = {
    SkillId::kLevelLimitBreak, SkillId::kDamageLimitBreak, SkillId::kGuard,   SkillId::kHp,
    SkillId::kAttack,          SkillId::kDefense,          SkillId::kAgility, SkillId::kHeal};

// Gold that version 1.2.0 pays, once, for a limit break bought before it.
constexpr int kDamageLimitBreakBonus = 50'000;
constexpr int kLevelLimitBreakBonus = 100'000;

// Gives a borrowed pointer to the first row with the id; the list keeps the ownership.
template <class Row>
Row* findById(const engine::RefVector<Row>& rows, int id) {
    const auto found = std::ranges::find(rows, id, &Row::getIdentifier);
    return found == rows.end() ? nullptr : found->get();
}

}  // namespace

AppData* AppData::_sharedInstance = nullptr;

AppData* AppData::sharedInstance() {
    if (!_sharedInstance) {
        // Registered before `init`, because the records it builds look each other up through here.
        _sharedInstance = new AppData;
        _sharedInstance->init();
    }
    return _sharedInstance;
}

void AppData::clearInstance() {
    // The pointer is emptied before the release, so the next `sharedInstance` builds a fresh
    // object instead of handing out the released one. Without an instance nothing happens.
    if (AppData* instance = std::exchange(_sharedInstance, nullptr)) instance->release();
}

bool AppData::init() {
    _adsData = make<AdsData>();
    _distanceScoreData = make<DistanceScoreData>();
    _scoreData = ScoreData::create(kScoreAttackRecordId, 0, ScoreSortType::HigherWins);

    // The player equips a weapon as he is built, and the skills ask him for their caps.
    for (const WeaponRow& row : kWeaponTable) _weaponDataList.emplace_back(WeaponData::create(row.id));
    _playerData = make<PlayerData>();
    for (const int id : kSkillOrder) _skillDataList.emplace_back(SkillData::create(id, 0));

    for (int id = WearId::kFirst; id <= WearId::kLast; ++id) _wearDataList.emplace_back(WearData::create(id));
    for (const QuestRow& row : kQuestTable) _questDataList.emplace_back(QuestData::create(row.id));

    _timeData = make<TimeData>();
    _staminaData = make<StaminaData>();
    _diaData = make<AmountData>();
    // Both purses are of one class, so each needs a prefix of its own. With the default one they
    // would share the key "amountData_amount", and the purse saved later would overwrite the
    // other.
    _diaData->setKeyPrefix("diaData");
    _moneyData = make<AmountData>();
    _moneyData->setKeyPrefix("moneyData");
    return true;
}

BaseData::SavedFields AppData::savedFields() {
    return {
        {"isSound", &_isSound},
        {"isReview", &_isReview},
        {"isExplain", &_isExplain},
        {"isUpdate1_2_0", &_isUpdate1_2_0},
        {"isEp2Opening", &_isEp2Opening},
        {"isEp3Opening", &_isEp3Opening},
        {"questEp1SecretLevel", &_questEp1SecretLevel},
        {"questEp1SecretClearCnt", &_questEp1SecretClearCnt},
        {"questEp3EndlessLevel", &_questEp3EndlessLevel},
        {"questEp3EndlessClearCnt", &_questEp3EndlessClearCnt},
    };
}

// Collects borrowed pointers anew on each call. Loading and saving both walk this list, so a
// record missing from it would be neither read nor stored. The object's own fields are not in it;
// the callers handle them through `BaseData`.
std::vector<BaseData*> AppData::records() const {
    std::vector<BaseData*> all{_playerData,        _diaData,   _moneyData, _timeData,
                               _distanceScoreData, _scoreData, _adsData,   _staminaData};
    const auto append = [&all](const auto& rows) { all.insert(all.end(), rows.begin(), rows.end()); };
    append(_weaponDataList);
    append(_skillDataList);
    append(_wearDataList);
    append(_questDataList);
    return all;
}

void AppData::loadData() {
    BaseData::loadData();
    // Limits the upper end only: a stored floor of 150 becomes 100.
    _questEp1SecretLevel = std::min(_questEp1SecretLevel, kBasementFloorMax);
    _questEp3EndlessLevel = std::min(_questEp3EndlessLevel, kPassageLevelMax);
    for (BaseData* record : records()) record->loadData();

    // The star totals are not among the saved fields, so they are summed again from the quests,
    // which must have been loaded by now.
    updateQuestStarCnt();
    // A save from when the story ended at one of these stages has the next episode closed.
    updateReleaseQuestData(QuestId::kEp1Last, StageId::kHiddenBoss);
    // These two calls run on every load. A stage that was not cleared opens nothing, and a row
    // that is already open keeps its new mark as it is, so repeating them changes nothing further.
    updateReleaseQuestData(QuestId::kEp2Last, StageId::kLongQuestLast);

    if (!_isUpdate1_2_0) migrateTo1_2_0();
}

// Needs the records loaded: before that the skill levels would be the defaults, and loading the
// purse afterwards would overwrite the bonus.
void AppData::migrateTo1_2_0() {
    // Both limit breaks bought give 150'000 gold, one gives its own share, and neither gives no
    // payment and no dialog.
    int bonus = 0;
    if (getSkillDataAtId(SkillId::kDamageLimitBreak)->getLevel() > 0) bonus += kDamageLimitBreakBonus;
    if (getSkillDataAtId(SkillId::kLevelLimitBreak)->getLevel() > 0) bonus += kLevelLimitBreakBonus;
    if (bonus > 0) {
        // Paid like any other income, so it also counts towards the purse's running total and
        // stops at its cap.
        _moneyData->addAmount(bonus);
        OsUtils::sharedUtils()->showDialog("", LocalizedFormat("STR_UPDATE_1_2_0", bonus), "OK", 0);
    }
    // Set even when nothing was paid. A new game is therefore marked on its first load, and a
    // limit break bought later earns no bonus.
    _isUpdate1_2_0 = true;
    // Puts the gold and the flag on the disk in the same write. If the flag were left for a later
    // save, the gold could be stored without it and be paid again at the next load.
    saveData(true);
}

void AppData::saveData(bool write) {
    // The records only fill the shared dictionary here. The base call comes last, adds this
    // object's own fields and, with `write`, stores everything at once; in the opposite order the
    // file would miss the records' latest values.
    for (BaseData* record : records()) record->saveData(false);
    BaseData::saveData(write);
}

QuestData* AppData::getQuestDataAtId(int id) const {
    return findById(_questDataList, id);
}

QuestDetailData* AppData::getQuestDetailDataAtId(int questId, int detailId) const {
    const QuestData* quest = getQuestDataAtId(questId);
    return quest ? quest->getDetailDataAtId(detailId) : nullptr;
}

WeaponData* AppData::getWeaponDataAtId(int id) const {
    return findById(_weaponDataList, id);
}

SkillData* AppData::getSkillDataAtId(int id) const {
    return findById(_skillDataList, id);
}

WearData* AppData::getWearDataAtId(int id) const {
    return findById(_wearDataList, id);
}

bool AppData::getIsNewQuest() const {
    return std::ranges::any_of(_questDataList, &QuestData::getIsNew);
}

bool AppData::getIsNewWeapon() const {
    return std::ranges::any_of(_weaponDataList, &WeaponData::getIsNew);
}

bool AppData::getIsNewSkill() const {
    return std::ranges::any_of(_skillDataList, [](const SkillData* skill) {
        // The new mark alone is not enough: a skill whose next level is missing or still closed is
        // not counted. The null test has to come first, as the last level may have nothing after
        // it.
        const SkillData* next = skill->getNextData();
        return next && next->getIsOpen() && skill->getIsNew();
    });
}

bool AppData::getIsNewWear() const {
    return std::ranges::any_of(_wearDataList, &WearData::getIsNew);
}

int AppData::getFixedPointRate(int decimals) {
    return FixedPoint::rate(decimals);
}

// The score, distance and money formats all come through here with 0 decimals, so a change to the
// handling of units or decimals reaches each of them.
std::string AppData::getFormattedValue(double value, int decimals, const std::string& unit, bool withUnit) {
    return FixedPoint::format(value, decimals, withUnit ? unit : "");
}

std::string AppData::getFormattedScore(double score, bool withUnit) {
    return getFormattedValue(score, 0, "", withUnit);
}

std::string AppData::getFormattedDistance(int distance, bool withUnit) {
    return getFormattedValue(distance, 0, "M", withUnit);
}

std::string AppData::getFormattedMoney(int money, bool withUnit) {
    return getFormattedValue(money, 0, "G", withUnit);
}
