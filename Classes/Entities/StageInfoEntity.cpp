/*
 * Records plays on the selected stage and sums up or unlocks the stages of the list. A stage must
 * be selected before updateScore, which also keeps the outcome of the last play outside the JSON
 * form.
 */
#include "Classes/Entities/StageInfoEntity.h"

#include "engine/core/Log.h"

JsonFields StageInfoEntity::jsonFields() {
    return {{"isUnlock1", &_isUnlock1}, {"isUnlock2", &_isUnlock2}, {"isUnlock3", &_isUnlock3}, _details.jsonField()};
}

void StageInfoEntity::updateScore(int stars, bool cleared, double score) {
    StageDetailInfoEntity* stage = getSelectedDetailEntity();
    if (!stage) return;
    stage->addPlayCnt(1);
    stage->addScore(score);
    if (cleared) {
        stage->addClearCnt(1);
        stage->setStarCnt(stars);
    }
    // A failed play resets the last stars to 0, while the stage keeps its best.
    _lastStarCnt = cleared ? stars : 0;
    _isLastCleared = cleared;
}

void StageInfoEntity::updateScore(double /*score*/, double /*total*/) {
    engine::assertionFailed("この関数は利用出来ません。");
}

int StageInfoEntity::getStarCntAll() const {
    return saturatingSum(_details.present(), &StageDetailInfoEntity::getStarCnt);
}

int StageInfoEntity::getPlayCntAll() const {
    return saturatingSum(_details.present(), &StageDetailInfoEntity::getPlayCnt);
}

int StageInfoEntity::getTotalScoreAll() const {
    double total = 0;
    // The sum is kept as a double and cast once at the end, so fractions of single stages still
    // count.
    for (const StageDetailInfoEntity* stage : _details.present()) total += stage->getTotalScore();
    return saturatingCast<int>(total);
}

bool StageInfoEntity::getStageIdxEnabled(int index) {
    const StageDetailInfoEntity* stage = getDetailEntityAtIdx(index);
    // This check also keeps the group index below within the array. Index 7 is in group 7 / 5 = 1,
    // so it needs _isUnlock1 and a clear of stage index 6 or 7. Index 0 has no previous stage and
    // is open.
    if (!stage) return false;
    const StageDetailInfoEntity* previous = getDetailEntityAtIdx(index - 1);
    const bool isUnlocked[] = {true, _isUnlock1, _isUnlock2, _isUnlock3};
    return isUnlocked[index / kStagesPerGroup] && (!previous || previous->getIsCleared() || stage->getIsCleared());
}
