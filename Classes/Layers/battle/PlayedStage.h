#pragma once

#include <string>

#include "Classes/Data/Ids.h"

class QuestDetailData;

/// The stage of a battle, as it was chosen and as it is saved.
struct PlayedStage {
    /// The choice that the last screen left in AppData.
    static PlayedStage last();

    bool isBasement() const { return questId == QuestId::kEp1Last && detailId == StageId::kBasement; }
    bool isLastHiddenBoss() const { return questId == QuestId::kEp3Last && detailId == StageId::kHiddenBoss; }
    bool isPassage() const { return questId == QuestId::kPassage; }
    bool isScoreAttack() const { return questId == QuestId::kScoreAttack; }

    /// The quest whose pictures, map and patterns it uses: the two hidden places have their own.
    int getPlaceId() const;
    /// The stage within that place; in the basement and the passage, the floor that the player has reached.
    int getFloorId() const;

    /// Null when the catalogue has no such stage.
    QuestDetailData* getRow() const;
    std::string getName() const;
    std::string getAnalyticsLabel() const;
    int getBgmId() const;

    int questId = 0;
    int detailId = 0;
};
