/*
 * Tracks the best, last, total and submitted scores of one record. The sort type decides what
 * counts as better, so it must be set before scores are offered; changing it later does not
 * re-rank the stored best.
 */
#include "Classes/Entities/ZQVScoreInfoEntity.h"

#include "Classes/Utils/Saturating.h"
#include "engine/core/Log.h"

JsonFields ZQVScoreInfoEntity::jsonFields() {
    return {
        {"playCount", &_playCount},   {"highScore", &_highScore},
        {"totalScore", &_totalScore}, {"submitedScore", &_submittedScore},  // Stored records spell it so.
        {"crackCnt", &_crackCnt},
    };
}

void ZQVScoreInfoEntity::updateScore(double score, double total) {
    countPlay(total);
    offerScore(score);
}

void ZQVScoreInfoEntity::countPlay(double total) {
    _playCount = saturatingAdd(_playCount, 1);
    // A total of 0 or less still counts as a play.
    if (total > 0) _totalScore += total;
}

void ZQVScoreInfoEntity::offerScore(double score) {
    _lastScore = score;
    // The last score is kept even when it is 0 or less, but such a score cannot become the best.
    if (score > 0 && isBetter(score, _highScore)) _highScore = score;
}

void ZQVScoreInfoEntity::updateCrackCnt(int count) {
    _lastCrackCnt = count;
    if (count >= 1) _crackCnt = std::max(_crackCnt, count);
}

bool ZQVScoreInfoEntity::isBetter(double score, double best) const {
    // When lower is better, a best of 0 means none yet, so 12.5 replaces 0 and 11 then replaces
    // 12.5. A tie is not better.
    return isHigherBetter() ? score > best : best == 0 || score < best;
}

double ZQVScoreInfoEntity::compareBestScore(double a, double b) const {
    // When lower is better, an a of 0 is no score, so b is returned instead of letting 0 win.
    const bool aIsScore = isHigherBetter() || a != 0;
    const double best = aIsScore && isBetter(a, b) ? a : b;
    engine::log("compareBestScore(%.2f, %.2f) = %.2f", a, b, best);
    return best;
}

bool ZQVScoreInfoEntity::improvesOnSubmitted(double score) const {
    return isHigherBetter() ? score > _submittedScore : _submittedScore <= 0 || score < _submittedScore;
}

double ZQVScoreInfoEntity::getSubmitScore() const {
    // With higher better, a best of 900 already submitted and a last score of 700, this gives 700.
    return improvesOnSubmitted(_highScore) ? _highScore : _lastScore;
}

void ZQVScoreInfoEntity::updateSubmittedScore(double score) {
    std::string change;
    // A score that is no improvement is logged but leaves the submitted one as it was.
    if (improvesOnSubmitted(score)) {
        const bool isFirst = !isHigherBetter() && _submittedScore <= 0;
        change = isFirst ? "new -> " : engine::format("「%f」 -> ", _submittedScore);
        _submittedScore = score;
    }
    engine::log("ScoreSubmitted: %s「%f」 (%s)", change, score, isHigherBetter() ? "DESC" : "ASC");
}
