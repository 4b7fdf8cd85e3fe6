#pragma once

#include "Classes/Entities/ZQVInfoBaseEntity.h"

/// One score record: plays, best, total, and what a leaderboard was last told.
class ZQVScoreInfoEntity : public ZQVInfoBaseEntity {
public:
    /// With 0 a lower score is better, and a score of 0 is none; with anything else a higher one is.
    int getSortType() const { return _sortType; }
    void setSortType(int value) { _sortType = value; }
    int getPlayCount() const { return _playCount; }
    double getHighScore() const { return _highScore; }
    double getTotalScore() const { return _totalScore; }
    double getSubmittedScore() const { return _submittedScore; }
    double getLastScore() const { return _lastScore; }
    int getCrackCnt() const { return _crackCnt; }
    int getLastCrackCnt() const { return _lastCrackCnt; }

    void clearScore() { _lastScore = 0; }
    /// Records a play whose score also counts towards the total.
    virtual void updateScore(double score) { updateScore(score, score); }
    virtual void updateScore(double score, double total);
    void updateCrackCnt(int count);

    double compareBestScore(double a, double b) const;

    /// What to send to the leaderboard: the best if it has not seen that yet, else the last.
    double getSubmitScore() const;
    void updateSubmittedScore(double score);

protected:
    JsonFields jsonFields() override;

    void countPlay(double total);
    /// Makes it the last score, and the best if it is that.
    void offerScore(double score);

private:
    bool isHigherBetter() const { return _sortType != 0; }
    bool isBetter(double score, double best) const;
    bool improvesOnSubmitted(double score) const;

    int _sortType = 0;
    int _playCount = 0;
    double _highScore = 0;
    double _totalScore = 0;
    double _submittedScore = 0;
    int _crackCnt = 0;  ///< The highest so far.
    double _lastScore = 0;
    int _lastCrackCnt = 0;
};
