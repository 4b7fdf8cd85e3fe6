/*
 * Builds a quest and its stages from constant tables, then answers for the quest by asking the
 * stages. Whether it is open or new, and its play and star counts, are worked out on each call, so
 * a change to a stage shows at once. Loading and saving are passed on to the stages too.
 */
#include "Classes/Data/QuestData.h"

#include <algorithm>

#include "Classes/Data/Tables/QuestTable.h"
#include "Classes/Utils/LocalizedString.h"
#include "Classes/Utils/Saturating.h"
#include "engine/core/Log.h"

namespace {

// With this many seconds left, the time bonus is this share of the gold earned.
constexpr double kTimeBonusSeconds = 90;
constexpr float kTimeBonusShare = 0.5f;

}  // namespace

QuestData* QuestData::create(int id) {
    if (id < 1) return nullptr;
    QuestData* quest = create();
    quest->_identifier = id;
    quest->addIdToKeyPrefix(id);

    const QuestRow* row = std::ranges::find(kQuestTable, id, &QuestRow::id);
    if (row == std::end(kQuestTable)) {
        engine::assertionFailed(kUnsupportedId);
        return quest;
    }
    // Without a cover in the row the veil is off, and black merely fills the argument.
    quest->setData(id, LocalizedString(row->nameKey), row->timeBonusRate, row->color, row->cover.has_value(),
                   row->cover.value_or(engine::kBlack));
    quest->addStages(row->stageCnt);
    // Needs quest 1 to have at least one stage in the tables, since front() on an empty list is
    // undefined.
    if (id == QuestId::kFirst) quest->_detailArr.front()->setIsOpen(true);
    return quest;
}

// Ordinary stages come first, numbered from 1, with a boss at each multiple of kStagesPerBoss.
// Their empty name makes QuestDetailData::getName build one from the number. Special stages follow
// and award no stars.
void QuestData::addStages(int ordinaryStageCnt) {
    for (int detailId = 1; detailId <= ordinaryStageCnt; ++detailId) {
        const bool isBoss = detailId % kStagesPerBoss == 0;
        _detailArr.emplace_back(
            QuestDetailData::create(_identifier, detailId, "", isBoss, /*isSecret=*/false, /*isStar=*/true));
    }
    for (const SpecialStageRow& row : kSpecialStageTable) {
        if (row.questId != _identifier) continue;
        const char* name = row.nameKey ? LocalizedString(row.nameKey) : "";
        _detailArr.emplace_back(
            QuestDetailData::create(_identifier, row.detailId, name, row.isBoss, row.isSecret, /*isStar=*/false));
    }
}

void QuestData::setData(int identifier, const std::string& name, int timeBonusRate, engine::Color color,
                        bool coverEneble, engine::Color coverColor) {
    _identifier = identifier;
    _name = name;
    _timeBonusRate = static_cast<float>(timeBonusRate);
    _color = color;
    _coverEneble = coverEneble;
    _coverColor = coverColor;
}

void QuestData::loadData() {
    for (QuestDetailData* stage : _detailArr) stage->loadData();
}

// The stages are given false and the caller's flag goes only to the last call, once every stage
// has had its turn.
void QuestData::saveData(bool write) {
    for (QuestDetailData* stage : _detailArr) stage->saveData(false);
    BaseData::saveData(write);
}

// Searches by id because ids such as 101 leave gaps and cannot serve as positions.
QuestDetailData* QuestData::getDetailDataAtId(int detailId) const {
    const auto found = std::ranges::find(_detailArr, detailId, &QuestDetailData::getDetailId);
    return found == _detailArr.end() ? nullptr : found->get();
}

bool QuestData::getIsOpen() const {
    return std::ranges::any_of(_detailArr, &QuestDetailData::getIsOpen);
}

bool QuestData::getIsNew() const {
    return std::ranges::any_of(_detailArr, &QuestDetailData::getIsNew);
}

int QuestData::getPlayCnt() const {
    return saturatingSum(_detailArr, &QuestDetailData::getPlayCnt);
}

int QuestData::getStarCnt() const {
    return saturatingSum(_detailArr, &QuestDetailData::getStarCnt);
}

// A closed stage counts 0, so the maximum grows as stages open.
int QuestData::getStarCntMax() const {
    return saturatingSum(_detailArr,
                         [](const QuestDetailData* stage) { return stage->getIsOpen() ? stage->getStarCntMax() : 0; });
}

// For 1,000 gold and 45 seconds left, the share is 500 and the bonus 45 / 90 * 500 = 250.
// Fractions round up, and more than 90 seconds gives more than half.
int QuestData::getTimeBonus(int money, double timeLeft) {
    const float share = static_cast<float>(money) * kTimeBonusShare;
    return saturatingCast<int>(std::ceil(timeLeft / kTimeBonusSeconds * share));
}
