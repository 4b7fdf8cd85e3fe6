/*
 * Holds counts, bests and totals for one planet. Only these are stored; whether it is cracked and
 * its average rate are worked out from them when asked, so they cannot disagree with the record.
 */
#pragma once

#include "Classes/Entities/ZQVInfoBaseEntity.h"

/// The results on one planet of a PlanetInfoEntity.
class PlanetDetailInfoEntity : public ZQVInfoBaseEntity {
public:
    void initInfo(int playCnt, int crackedCnt, double highScore, double totalScore, double highPowRate,
                  double totalPowRate);
    /// Records one play.
    void updateInfo(bool cracked, double score, double powRate);

    int getPlayCnt() const { return _playCnt; }
    int getCrackedCnt() const { return _crackedCnt; }
    double getHighScore() const { return _highScore; }
    double getTotalScore() const { return _totalScore; }
    double getHighPowRate() const { return _highPowRate; }
    double getTotalPowRate() const { return _totalPowRate; }
    bool getIsCracked() const { return _crackedCnt > 0; }
    // The average is over all plays, including those that did not crack the planet: a total of 3
    // over 2 plays gives 1.5. Without a play it is 0, which avoids dividing by zero.
    double getPowAvgRate() const { return _playCnt >= 1 ? _totalPowRate / _playCnt : 0; }

private:
    JsonFields jsonFields() override;

    int _playCnt = 0;
    int _crackedCnt = 0;
    double _highScore = 0;
    double _totalScore = 0;
    double _highPowRate = 0;
    double _totalPowRate = 0;
};
