/*
 * Reads the game's records to settle which shop offer to take and which stage to fight. Offers
 * from both shops are rated by worth per gold, and the best is returned only when it can be paid
 * for. Route picks either the frontier or a replay and remembers which; noteResult needs that
 * memory to count defeats and replays owed. So the result of a stage must be noted before the next
 * one is chosen, and after the battle has entered the records.
 */
#include "tools/bot/Plans.h"

#include <vector>

#include "Classes/Data/AppData.h"

namespace bot {
namespace {

/// What one more level of a skill is worth, in points of attack.
struct SkillWorth {
    int id;
    double worth;
};

// clang-format off
constexpr SkillWorth kSkillWorths[] = {
    {SkillId::kHp,                   1},
    {SkillId::kAttack,               3},
    {SkillId::kDefense,              2},
    {SkillId::kAgility,              1},
    {SkillId::kHeal,                 2},
    {SkillId::kGuard,                3},
    {SkillId::kDamageLimitBreak,    30},
    {SkillId::kLevelLimitBreak,    100},
};
// clang-format on

constexpr double kWorthOfATile = 3;
/// The levels that the hero gains before he tries again for a stage's missing stars.
constexpr int kLevelsBeforeRetry = 5;

const AppData& app() {
    return *AppData::sharedInstance();
}

// In points of attack, like the skills. With an attack of 100 and areas of 5 and 1 it is 100 + 3 *
// 6 = 118.
double worthOf(const WeaponData& weapon) {
    // The ones that grow would need a hundred easy battles first.
    if (weapon.getIsAttackIgnoring()) return 0;
    return weapon.getAttack() + kWorthOfATile * (weapon.getAttackArea() + weapon.getAttackAreaMin());
}

/// The stages of the story that the stage select offers, in their order.
std::vector<const QuestDetailData*> openStoryStages() {
    // Callers take the front or back unchecked, so at least one stage must be open.
    std::vector<const QuestDetailData*> stages;
    for (int questId = QuestId::kFirst; questId <= QuestId::kEp3Last; ++questId) {
        for (const QuestDetailData* stage : app().getQuestDataAtId(questId)->getDetailArr()) {
            if (stage->getIsOpen() && !stage->getIsBasement()) stages.push_back(stage);
        }
    }
    return stages;
}

PlayedStage choiceOf(const QuestDetailData* stage) {
    return {stage->getQuestId(), stage->getDetailId()};
}

}  // namespace

std::optional<Purchase> choosePurchase() {
    std::optional<Purchase> best;
    double bestValue = 0;
    int bestPrice = 0;
    const auto consider = [&](Purchase purchase, double worth, int price) {
        // The 1 keeps a price of 0 from dividing by zero. An owned weapon that gains 5 rates 5 / 1
        // = 5; one that gains 30 for 299 gold rates 0.1.
        const double value = worth / (price + 1);
        // Starting from 0, this drops offers that gain nothing, the held weapon among them. On a
        // tie the earlier offer stays.
        if (value <= bestValue) return;
        best = purchase;
        bestValue = value;
        bestPrice = price;
    };

    const WeaponData& held = *app().getWeaponDataAtId(app().getPlayerData()->getWeaponId());
    for (const WeaponData* weapon : app().getWeaponDataList()) {
        if (!weapon->getIsOpen()) continue;
        consider({kModeEquip, weapon->getIdentifier()}, worthOf(*weapon) - worthOf(held),
                 weapon->getIsBought() ? 0 : weapon->getPrice());
    }
    for (const auto& [id, worth] : kSkillWorths) {
        const SkillData* next = app().getSkillDataAtId(id)->getNextData();
        if (next && next->getIsOpen()) consider({kModeSkill, id}, worth, next->getPrice());
    }
    // When the best is too dear, no cheaper offer takes its place, so the gold is saved.
    return app().getMoneyData()->canUseAmount(bestPrice) ? best : std::nullopt;
}

std::optional<PlayedStage> Route::getFrontier() {
    // A hidden boss is reached through the stage before it, which is then the last one open.
    if (!app().getIsQuestEp3Cleared()) return choiceOf(openStoryStages().back());
    if (app().getQuestEp1SecretClearCnt() == 0) return PlayedStage{QuestId::kEp1Last, StageId::kBasement};
    if (app().getQuestEp3EndlessClearCnt() == 0) return PlayedStage{QuestId::kPassage, StageId::kFirst};
    return std::nullopt;
}

PlayedStage Route::chooseStage() {
    const std::optional<PlayedStage> frontier = getFrontier();
    // Kept for noteResult, which counts a replay differently from an advance.
    _isReplaying = _replaysOwed > 0 || !frontier;
    return _isReplaying ? chooseReplay() : *frontier;
}

PlayedStage Route::chooseReplay() {
    const std::vector<const QuestDetailData*> stages = openStoryStages();
    const QuestDetailData* richest = stages.front();
    for (const QuestDetailData* stage : stages) {
        if (!stage->getIsClear()) continue;
        // A stage last played at level 12 is due again at 17. One without an entry counts as
        // played at level 0.
        const bool isWorthARetry = stage->getStarCnt() < stage->getStarCntMax() &&
                                   app().getPlayerData()->getLevel() >= _levelAtLastPlay[stage] + kLevelsBeforeRetry;
        if (isWorthARetry) return choiceOf(stage);
        // Overwritten as the loop goes on, so the last cleared stage without a boss remains. If
        // there is none, the first stage does.
        if (!stage->getIsBoss()) richest = stage;
    }
    return choiceOf(richest);
}

void Route::noteResult(PlayedStage stage, bool isCleared) {
    _levelAtLastPlay[stage.getRow()] = app().getPlayerData()->getLevel();
    if (stage.isScoreAttack()) return;
    if (_isReplaying) {
        // Won or lost, a replay pays off one. The floor matters once the frontier is gone and
        // replays go on with none owed.
        _replaysOwed = std::max(_replaysOwed - 1, 0);
    } else if (!isCleared) {
        // The first defeat owes one replay; if the next advance fails too, two are owed.
        _replaysOwed = ++_defeatsInARow;
    } else if (stage.getRow()->getClearCnt() == 1 || stage.isBasement() || stage.isPassage()) {
        // A story win ends the row only when it is the stage's first; winning an already cleared
        // stage again leaves the count alone.
        _defeatsInARow = 0;
    }
}

}  // namespace bot
