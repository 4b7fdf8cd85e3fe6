// What a finished battle leaves behind: its save, and the story it has earned.

#include "Classes/Data/AppData.h"
#include "Classes/Layers/battle/GameMainLayer.h"
#include "Classes/Managers/ZQVMainManager.h"
#include "Classes/Scenes/ZQVGameScene.h"
#include "Classes/Utils/OsUtils.h"
#include "Classes/Utils/Saturating.h"

// Results and counters are updated first, the release checks follow, and the write comes last so
// that it takes in all of them. Defeat still brings experience, money and distance, but neither
// bonus nor stars.
void ZQVGameScene::saveData() {
    AppData& app = *AppData::sharedInstance();
    PlayerData& player = *app.getPlayerData();
    const GameMainLayer& field = *_mainLayer;
    const bool isCleared = field.getEndType() == GameEndType::Cleared;

    const int bonus = isCleared ? QuestData::getTimeBonus(field.getMoney(), field.getTimeLeft()) : 0;
    // Runs before addResult, so the stars are worked out before this battle is entered in the row.
    const int stars = isCleared ? recordClear() : 0;
    if (QuestDetailData* row = _played.getRow()) row->addResult(isCleared, stars);
    if (_played.isScoreAttack()) app.getScoreData()->updateScore(field.getScore());
    app.getDistanceScoreData()->addScore(field.getDistance());
    player.addExp(field.getExp());
    app.getMoneyData()->addAmount(saturatingAdd(field.getMoney(), bonus));

    app.updateReleaseQuestData(_played.questId, _played.detailId);
    app.updateQuestStarCnt();
    app.updateReleaseWeaponData();
    app.setLastStarCnt(stars);
    app.setLastMoney(field.getMoney());
    app.setLastBonusMoney(bonus);
    app.saveData(true);

    ZQVMainManager::getGameManager()->submitRankData(kGameModeStandard);
    // Sends one event however many levels were gained: a rise from 4 to 6 is reported once, with 6
    // as its label.
    if (player.getLastLevel() < player.getLevel()) {
        OsUtils::sharedUtils()->sendAnalyticsEvent("Status", "Levelup", std::to_string(player.getLevel()), 1);
    }
}

// Expects a cleared battle and must run once for it, since a second call would raise the counters
// again.
int ZQVGameScene::recordClear() {
    AppData& app = *AppData::sharedInstance();
    const QuestDetailData* row = _played.getRow();
    const float hpRate = _mainLayer->getPlayerSprite()->getHpRate();
    // A stage without a row earns 0 stars, but the counters below still move.
    const int stars = row ? row->getStarResult(true, _mainLayer->getTime(), hpRate) : 0;

    if (_played.isBasement()) app.addQuestEp1SecretLevel();
    if (_played.isPassage()) app.addQuestEp3EndlessLevel();
    if (!_played.isScoreAttack()) app.getWeaponDataAtId(app.getPlayerData()->getWeaponId())->addUseCnt();
    OsUtils::sharedUtils()->sendAnalyticsEvent("Quest", "Clear", _played.getAnalyticsLabel(), stars);
    return stars;
}

/// It goes by the counters as the save has left them.
std::optional<int> ZQVGameScene::getEarnedScenarioId() const {
    const QuestDetailData* row = _played.getRow();
    // Defeat or a stage without a row earns no story, and runGotoScenario then goes to the hub.
    if (_mainLayer->getEndType() != GameEndType::Cleared || !row) return {};
    const AppData& app = *AppData::sharedInstance();
    const auto earnedIf = [](bool condition, int id) { return condition ? std::optional(id) : std::nullopt; };
    // The names bind by position, so this relies on PlayedStage giving the quest first and the
    // stage second.
    const auto [questId, detailId] = _played;

    if (_played.isBasement()) {
        const bool isAtBottom = app.getQuestEp1SecretLevel() == AppData::kBasementFloorMax;
        // Being at the last floor is not enough: with a clear count of 2 the story is not given
        // again.
        return earnedIf(isAtBottom && app.getQuestEp1SecretClearCnt() == 1, ScenarioId::kBasement);
    }
    if (_played.isPassage()) {
        // recordClear has already moved the level on, hence the + 1: the story belongs to clearing
        // the halfway level itself.
        return earnedIf(app.getQuestEp3EndlessLevel() == AppData::kPassageHalfwayLevel + 1, ScenarioId::kPassage);
    }
    if (detailId == StageId::kHiddenBoss) {
        // No clear count is checked here, so the ending follows each victory over a hidden boss.
        return _played.isLastHiddenBoss() ? ScenarioId::kEp3Ending1 : ScenarioId::kEp1Ending1;
    }

    // A quest's story plays after the first clear of its last stage. Those that lead to a hidden boss play every time.
    const int lastStage = questId <= QuestId::kEp1Last ? StageId::kShortQuestLast : StageId::kLongQuestLast;
    const bool leadsToHiddenBoss = questId == QuestId::kEp1Last || questId == QuestId::kEp3Last;
    // The quest id doubles as the scenario id. An ordinary quest 3 gives story 3 when its last
    // stage has a clear count of 1, and nothing when the count is 2.
    return earnedIf(detailId == lastStage && (leadsToHiddenBoss || row->getClearCnt() == 1), questId);
}
