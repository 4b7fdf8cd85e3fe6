/*
 * Serves what no single screen owns: stopping and starting the frame loop, reporting scores,
 * ranking them and composing the share text. The loop has one owner at a time, recorded under a
 * lock shared by stop and start, so an advertisement and the background cannot undo each other's
 * stop. Scores are read from the saved data at the moment of sending, cut to whole numbers and
 * passed on as text.
 */
#include "Classes/Managers/ZQVGameManager.h"

#include <algorithm>
#include <cmath>

#include "Classes/Data/AmountData.h"
#include "Classes/Data/AppData.h"
#include "Classes/Data/DistanceScoreData.h"
#include "Classes/Data/PlayerData.h"
#include "Classes/Data/ScoreData.h"
#include "Classes/Utils/LocalizedString.h"
#include "Classes/Utils/OsUtils.h"
#include "Classes/Utils/Utils.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace {

/// The least score of ranks 1 to 7.
constexpr double kRankScores[] = {80000, 60000, 40000, 20000, 10000, 5000, 2000};

/// A double that a 64-bit integer can still hold.
constexpr double kHighestWholeScore = 9e18;

// Fractions are dropped, so 1234.7 gives 1234 and 0.9 gives 0. Not-a-number fails the comparison
// and also gives 0. The cap comes before the cast because casting a double beyond the integer's
// range is undefined.
std::int64_t toWhole(double score) {
    return score >= 1 ? static_cast<std::int64_t>(std::min(score, kHighestWholeScore)) : 0;
}

void submit(const char* leaderboard, std::int64_t value) {
    if (value >= 1) OsUtils::sharedUtils()->submitRankData(leaderboard, engine::format("%ld", value), 0);
}

}  // namespace

ZQVGameManager* ZQVGameManager::sharedInstance() {
    static ZQVGameManager instance;
    return &instance;
}

void ZQVGameManager::stopAnimation(kControlType type) {
    const std::lock_guard lock(OsUtils::bridgeLock());
    // If an advertisement holds the loop, a stop for the background ends here and leaves the owner
    // as it was. The background's later start then finds another owner and does nothing, and only
    // the advertisement's start sets the loop going.
    if (!_isAnimating) return;
    engine::log("stopAnimation(%d)", type);
    engine::Director::instance().stopAnimation();
    _controlType = type;
    _isAnimating = false;
}

void ZQVGameManager::startAnimation(kControlType type) {
    const std::lock_guard lock(OsUtils::bridgeLock());
    if (_controlType != type) return;
    engine::log("startAnimation(%d)", type);
    engine::Director::instance().startAnimation();
    _controlType = kControlTypeNone;
    _isAnimating = true;
}

void ZQVGameManager::submitRankData(GameMode /*mode*/) {
    const AppData* data = AppData::sharedInstance();
    submit(kLeaderboardScoreAttack, toWhole(data->getScoreData()->getBestScore()));
    submit(kLeaderboardDistance, toWhole(data->getDistanceScoreData()->getTotalScore()));
    submit(kLeaderboardMoney, data->getMoneyData()->getTotalAmount());
}

void ZQVGameManager::showRankView() {
    OsUtils::sharedUtils()->showRankView();
}

void ZQVGameManager::showReviewView() {
    OsUtils::sharedUtils()->showReviewView();
}

int ZQVGameManager::getRank(GameMode mode, double score) const {
    if (mode != kGameModeStandard) return 0;
    // The rank is one more than the number of thresholds missed: 25000 misses 80000, 60000 and
    // 40000 and so ranks 4, and exactly 20000 ranks 4 too. The negated comparison makes
    // not-a-number miss all seven and rank 8.
    return 1 +
           static_cast<int>(std::ranges::count_if(kRankScores, [score](double least) { return !(score >= least); }));
}

std::string ZQVGameManager::getScoreComment(bool withComment, bool withHash) const {
    std::string text = LocalizedString("STR_TITLE");
    if (withComment) {
        const AppData* data = AppData::sharedInstance();
        text += LocalizedFormat("STR_SNS_COMMENT", data->getPlayerData()->getLevel(), data->getQuestStarCnt(),
                                data->getQuestStarCntMax(), data->getWeaponCnt(), data->getWeaponCntMax());
    }
    // The two pieces are joined at compile time, so the macro must be a string literal.
    text += " [Android]" BRONTELS_STORE_LINK;
    if (withHash) text += engine::format(" %s", LocalizedString("STR_SNS_HASH"));
    return text + ' ';
}

void ZQVGameManager::changeScene(engine::Scene* scene) const {
    engine::Director::instance().replaceScene(getTransition(scene));
}

float ZQVGameManager::getScale() const {
    return Utils::getScale();
}
