#pragma once

#include "Classes/Data/BaseData.h"

enum class ScoreSortType {
    LowerWins = 0,  ///< A best of 0 means there is none yet.
    HigherWins = 1,
};

/// The player's record in one scored mode: plays, best score, total and best combo.
class ScoreData : public BaseData {
public:
    static constexpr double kScoreMax = 99'999'999;
    static constexpr double kTotalScoreMax = 999'999'999'999;

    static ScoreData* create() { return engine::make<ScoreData>(); }
    /// Null for an identifier below 1.
    static ScoreData* create(int identifier, int decimal, ScoreSortType sortType);

    ScoreData() : BaseData("scoreData") {}

    void loadData() override;

    int getIdentifier() const { return _identifier; }
    int getDecimal() const { return _decimal; }
    ScoreSortType getSortType() const { return _sortType; }
    std::int64_t getPlayCnt() const { return _playCnt; }
    double getBestScore() const { return _bestScore; }
    double getTotalScore() const { return _totalScore; }
    int getBestCombo() const { return _bestCombo; }
    double getLastScore() const { return _lastScore; }
    int getLastCombo() const { return _lastCombo; }

    /// Records one play.
    void updateScore(double score);
    void updateScore(double score, int combo);

    /// The better of the two. A candidate of 0 or below never wins.
    static double compareScore(double current, double candidate, ScoreSortType sortType);

private:
    SavedFields savedFields() override;

    int _identifier = 0;
    int _decimal = 0;
    ScoreSortType _sortType = ScoreSortType::LowerWins;
    std::int64_t _playCnt = 0;
    double _bestScore = 0;
    double _totalScore = 0;
    int _bestCombo = 0;
    double _lastScore = 0;
    int _lastCombo = 0;
};
