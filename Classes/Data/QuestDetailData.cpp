/*
 * Names a stage, tells whether it has a boss, and rates and records its battles. The basement and
 * the passage are single stages whose level is counted in AppData, so their name and boss are
 * worked out from that counter on each call. After a battle, getStarResult turns the outcome into
 * stars without storing anything, and addResult puts them on record.
 */
#include "Classes/Data/QuestDetailData.h"

#include "Classes/Data/AppData.h"
#include "Classes/Utils/LocalizedString.h"
#include "Classes/Utils/Saturating.h"
#include "Classes/Utils/Utils.h"

namespace {

constexpr int kBasementFloorsPerBoss = 10;
constexpr int kPassageLevelsPerBoss = 5;

// A clear earns one star, and one more for each of these marks that it meets.
constexpr double kSecondsMarks[] = {75, 30};
constexpr double kBossSecondsMarks[] = {90, 45};
constexpr float kHpRateMarks[] = {0.5f, 0.9f};

std::string numberedName(const char* key, int number) {
    const std::string name = LocalizedFormat(key, number);
    return Utils::isJapanese() ? Utils::strHalfToFull(name) : name;
}

}  // namespace

QuestDetailData* QuestDetailData::create(int questId, int detailId, const std::string& innerName, bool isBoss,
                                         bool isSecret, bool isStar) {
    auto* stage = engine::make<QuestDetailData>();
    stage->setData(questId, detailId, innerName, isBoss, isSecret, isStar);
    // Gives each stage keys of its own: stage 2 of quest 11 adds 11_2. The underscore keeps it
    // apart from stage 12 of quest 1, which adds 1_12.
    stage->setKeyPrefix(engine::format("%s%d_%d", stage->getKeyPrefix(), questId, detailId));
    return stage;
}

void QuestDetailData::setData(int questId, int detailId, const std::string& innerName, bool isBoss, bool isSecret,
                              bool isStar) {
    _questId = questId;
    _detailId = detailId;
    _innerName = innerName;
    _isBoss = isBoss;
    _isSecret = isSecret;
    _isStar = isStar;
}

// Only progress is listed. The ids, name and flags are set again by setData when the stage is
// created.
BaseData::SavedFields QuestDetailData::savedFields() {
    return {{"isOpen", &_isOpen},
            {"isNew", &_isNew},
            {"starCnt", &_starCnt},
            {"playCnt", &_playCnt},
            {"clearCnt", &_clearCnt}};
}

bool QuestDetailData::getIsBasement() const {
    return _questId == QuestId::kEp1Last && _detailId == StageId::kBasement;
}

bool QuestDetailData::getIsPassage() const {
    return _questId == QuestId::kPassage;
}

// Basement level 20 has a boss and 25 has none; in the passage 25 has one, as a multiple of 5.
bool QuestDetailData::getIsBoss() {
    if (getIsBasement()) return AppData::sharedInstance()->getQuestEp1SecretLevel() % kBasementFloorsPerBoss == 0;
    if (getIsPassage()) return AppData::sharedInstance()->getQuestEp3EndlessLevel() % kPassageLevelsPerBoss == 0;
    return _isBoss;
}

std::string QuestDetailData::getName() const {
    const AppData* app = AppData::sharedInstance();
    if (getIsBasement()) return numberedName("STR_QUEST_BASEMENT", app->getQuestEp1SecretLevel());
    if (getIsPassage()) return numberedName("STR_QUEST_PASSAGE", app->getQuestEp3EndlessLevel());
    return _innerName.empty() ? numberedName("STR_QUEST_STAGE", _detailId) : _innerName;
}

// Stage 3 of a quest named Forest becomes "Forest 3", or "Forest3" in Japanese. Stages with a name
// of their own here go without the quest's, and an unknown quest falls back to the plain stage
// name.
std::string QuestDetailData::getGameName() const {
    if (_detailId == StageId::kHiddenBoss || getIsBasement() || getIsPassage()) return getName();
    if (_questId == QuestId::kScoreAttack) return LocalizedString("STR_QUEST_201");
    const QuestData* quest = AppData::sharedInstance()->getQuestDataAtId(_questId);
    return quest ? engine::format(Utils::isJapanese() ? "%s%d" : "%s %d", quest->getName(), _detailId) : getName();
}

// Each comparison adds 1 when true. An ordinary stage cleared in 30.9 seconds with 0.6 of the HP
// earns 1, then 2 for time, as 30.9 is floored to 30, then 1 for HP: 4 in all.
int QuestDetailData::getStarResult(bool clear, double elapsed, float hpRate) const {
    if (!_isStar || !clear) return 0;
    int stars = 1;
    for (const double mark : _isBoss ? kBossSecondsMarks : kSecondsMarks) stars += std::floor(elapsed) <= mark;
    for (const float mark : kHpRateMarks) stars += hpRate >= mark;
    return stars;
}

void QuestDetailData::addResult(bool clear, int stars) {
    _playCnt = saturatingAdd(_playCnt, 1);
    if (!clear) return;
    _clearCnt = saturatingAdd(_clearCnt, 1);
    // Keeps the best result: after 4 stars, a clear with 2 leaves 4.
    _starCnt = std::max(_starCnt, std::clamp(stars, 0, getStarCntMax()));
}
