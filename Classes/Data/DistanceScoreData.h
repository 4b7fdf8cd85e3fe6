#pragma once

#include <algorithm>

#include "Classes/Data/BaseData.h"

/// How far the hero has walked in all his battles, in tiles.
class DistanceScoreData : public BaseData {
public:
    static constexpr double kTotalMax = 99'999'999;

    DistanceScoreData() : BaseData("scoreData") {}

    /// As the save had it until the next battle, so possibly beyond any integer.
    double getTotalScore() const { return _totalScore; }
    void addScore(double distance) { _totalScore = std::min(_totalScore + distance, kTotalMax); }

private:
    SavedFields savedFields() override { return {{"totalScore", &_totalScore}}; }

    double _totalScore = 0;
};
