#pragma once

#include "Classes/Entities/DetailEntities.h"
#include "Classes/Entities/StageDetailInfoEntity.h"
#include "Classes/Entities/ZQVScoreInfoEntity.h"

/// The results on a list of twenty stages, in four groups of which the last three must be unlocked.
class StageInfoEntity : public ZQVScoreInfoEntity {
public:
    static constexpr int kStageCnt = 20;
    static constexpr int kStagesPerGroup = 5;
    static constexpr int kStarsPerStage = 3;

    engine::Dictionary* getDetailDic() const { return _details.dictionary(); }
    /// Null for an index outside the list.
    StageDetailInfoEntity* getDetailEntityAtIdx(int index) { return _details.at(index); }
    StageDetailInfoEntity* getSelectedDetailEntity() { return _details.at(_selectedStageIdx); }

    int getSelectedStageIdx() const { return _selectedStageIdx; }
    void setSelectedStageIdx(int value) { _selectedStageIdx = value; }
    bool getIsLastCleared() const { return _isLastCleared; }
    void setIsLastCleared(bool value) { _isLastCleared = value; }
    int getLastStarCnt() const { return _lastStarCnt; }
    void setLastStarCnt(int value) { _lastStarCnt = value; }
    bool getIsUnlock1() const { return _isUnlock1; }
    void setIsUnlock1(bool value) { _isUnlock1 = value; }
    bool getIsUnlock2() const { return _isUnlock2; }
    void setIsUnlock2(bool value) { _isUnlock2 = value; }
    bool getIsUnlock3() const { return _isUnlock3; }
    void setIsUnlock3(bool value) { _isUnlock3 = value; }

    /// Records a play of the selected stage; with none selected, nothing.
    void updateScore(int stars, bool cleared, double score);
    /// Not for a stage list: an assertion, and nothing changes.
    void updateScore(double score, double total) override;
    using ZQVScoreInfoEntity::updateScore;

    static int getStarCntMax() { return kStageCnt * kStarsPerStage; }
    int getStarCntAll() const;
    int getPlayCntAll() const;
    int getTotalScoreAll() const;

    static int getStageNo(int index) { return saturatingAdd(index, 1); }
    /// Whether its group is unlocked, and it or the stage before it has been cleared.
    bool getStageIdxEnabled(int index);

private:
    JsonFields jsonFields() override;

    DetailEntities<StageDetailInfoEntity> _details{"st_%d", kStageCnt};
    int _selectedStageIdx = -1;
    bool _isLastCleared = false;
    int _lastStarCnt = 0;
    bool _isUnlock1 = false;
    bool _isUnlock2 = false;
    bool _isUnlock3 = false;
};
