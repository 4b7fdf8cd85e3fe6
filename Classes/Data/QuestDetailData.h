#pragma once

#include "Classes/Data/BaseData.h"

/// One stage of a quest, with the player's progress on it and the rules that rate a play.
class QuestDetailData : public BaseData {
public:
    static constexpr int kStarCntMax = 5;

    static QuestDetailData* create(int questId, int detailId, const std::string& innerName, bool isBoss, bool isSecret,
                                   bool isStar);

    QuestDetailData() : BaseData("questData") {}

    void setData(int questId, int detailId, const std::string& innerName, bool isBoss, bool isSecret, bool isStar);

    int getQuestId() const { return _questId; }
    void setQuestId(int value) { _questId = value; }
    int getDetailId() const { return _detailId; }
    void setDetailId(int value) { _detailId = value; }
    /// Empty unless the stage has a name of its own.
    const std::string& getInnerName() const { return _innerName; }
    void setInnerName(const std::string& value) { _innerName = value; }
    /// A secret stage is never opened; a story leads into it.
    bool getIsSecret() const { return _isSecret; }
    void setIsSecret(bool value) { _isSecret = value; }
    /// Whether a clear earns stars.
    bool getIsStar() const { return _isStar; }
    void setIsStar(bool value) { _isStar = value; }

    /// As designed, which is what the stars go by.
    bool getIsBoss() const { return _isBoss; }
    /// As it would be played now: the basement and the passage have a boss every so many floors.
    bool getIsBoss();

    bool getIsBasement() const;
    bool getIsPassage() const;

    /// For the stage select.
    std::string getName() const;
    /// For the battle, where the quest's name is not on screen.
    std::string getGameName() const;

    bool getIsOpen() const { return _isOpen; }
    void setIsOpen(bool value) { _isOpen = value; }
    bool getIsNew() const { return _isNew; }
    void setIsNew(bool value) { _isNew = value; }
    int getStarCnt() const { return _starCnt; }
    void setStarCnt(int value) { _starCnt = value; }
    int getPlayCnt() const { return _playCnt; }
    void setPlayCnt(int value) { _playCnt = value; }
    int getClearCnt() const { return _clearCnt; }
    void setClearCnt(int value) { _clearCnt = value; }
    bool getIsClear() const { return _clearCnt > 0; }

    int getStarCntMax() const { return _isStar ? kStarCntMax : 0; }
    /// The stars for a play of so many seconds that ended with this share of the hero's hit points.
    int getStarResult(bool clear, double elapsed, float hpRate) const;
    /// Records a finished play. The best stars never fall.
    void addResult(bool clear, int stars);

private:
    SavedFields savedFields() override;

    int _questId = 0;
    int _detailId = 0;
    std::string _innerName;
    bool _isBoss = false;
    bool _isSecret = false;
    bool _isStar = true;

    bool _isOpen = false;
    bool _isNew = false;
    int _starCnt = 0;
    int _playCnt = 0;
    int _clearCnt = 0;
};
