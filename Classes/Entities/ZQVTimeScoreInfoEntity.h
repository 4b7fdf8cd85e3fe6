#pragma once

#include "Classes/Entities/ZQVScoreInfoEntity.h"

/// A score record whose best is a time, while its total is still one of scores.
class ZQVTimeScoreInfoEntity : public ZQVScoreInfoEntity {
public:
    using ZQVScoreInfoEntity::updateScore;
    void updateScore(double score) override { countPlay(score); }
    void updateTime(double time) { offerScore(time); }
};
