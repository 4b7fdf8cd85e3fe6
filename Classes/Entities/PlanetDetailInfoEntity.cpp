/*
 * Keeps the play results of one planet and names their JSON keys. initInfo overwrites the whole
 * record, while updateInfo adds one play to it.
 */
#include "Classes/Entities/PlanetDetailInfoEntity.h"

#include "Classes/Utils/Saturating.h"

JsonFields PlanetDetailInfoEntity::jsonFields() {
    return {
        {"pCnt", &_playCnt},       {"cCnt", &_crackedCnt},    {"highSc", &_highScore},
        {"totalSc", &_totalScore}, {"highPr", &_highPowRate}, {"totalPr", &_totalPowRate},
    };
}

void PlanetDetailInfoEntity::initInfo(int playCnt, int crackedCnt, double highScore, double totalScore,
                                      double highPowRate, double totalPowRate) {
    _playCnt = playCnt;
    _crackedCnt = crackedCnt;
    _highScore = highScore;
    _totalScore = totalScore;
    _highPowRate = highPowRate;
    _totalPowRate = totalPowRate;
}

void PlanetDetailInfoEntity::updateInfo(bool cracked, double score, double powRate) {
    // Each play counts and adds to the totals, cracked or not. With a best of 50, a play scoring
    // 30 leaves the best at 50 and adds 30 to the total.
    _playCnt = saturatingAdd(_playCnt, 1);
    if (cracked) _crackedCnt = saturatingAdd(_crackedCnt, 1);
    _highScore = std::max(_highScore, score);
    _totalScore += score;
    _highPowRate = std::max(_highPowRate, powRate);
    _totalPowRate += powRate;
}
