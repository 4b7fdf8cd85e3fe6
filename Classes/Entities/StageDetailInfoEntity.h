/*
 * Accumulates the results of one stage. The add methods build on what is there, while the plain
 * setters for clears, plays and total score overwrite it. Being cleared is not stored but follows
 * from the clear count.
 */
#pragma once

#include "Classes/Entities/ZQVInfoBaseEntity.h"
#include "Classes/Utils/Saturating.h"

/// The results on one stage of a StageInfoEntity.
class StageDetailInfoEntity : public ZQVInfoBaseEntity {
public:
    int getClearCnt() const { return _clearCnt; }
    void setClearCnt(int value) { _clearCnt = value; }
    void addClearCnt(int count) { _clearCnt = saturatingAdd(_clearCnt, count); }
    bool getIsCleared() const { return _clearCnt > 0; }

    int getPlayCnt() const { return _playCnt; }
    void setPlayCnt(int value) { _playCnt = value; }
    void addPlayCnt(int count) { _playCnt = saturatingAdd(_playCnt, count); }

    int getStarCnt() const { return _starCnt; }
    /// Only ever raises it.
    void setStarCnt(int stars) { _starCnt = std::max(_starCnt, stars); }

    double getTotalScore() const { return _totalScore; }
    void setTotalScore(double value) { _totalScore = value; }
    void addScore(double score) { _totalScore += score; }

private:
    JsonFields jsonFields() override {
        return {{"clearCnt", &_clearCnt}, {"playCnt", &_playCnt}, {"starCnt", &_starCnt}, {"totalScore", &_totalScore}};
    }

    int _clearCnt = 0;
    int _playCnt = 0;
    // setStarCnt cannot lower this, but reading JSON writes straight to the member, so a loaded
    // value replaces a higher one.
    int _starCnt = 0;
    double _totalScore = 0;
};
