#pragma once

#include "Classes/Data/AdsData.h"
#include "Classes/Data/AmountData.h"
#include "Classes/Data/DistanceScoreData.h"
#include "Classes/Data/Ids.h"
#include "Classes/Data/PlayerData.h"
#include "Classes/Data/QuestData.h"
#include "Classes/Data/ScoreData.h"
#include "Classes/Data/SkillData.h"
#include "Classes/Data/StaminaData.h"
#include "Classes/Data/TimeData.h"
#include "Classes/Data/WeaponData.h"
#include "Classes/Data/WearData.h"

/// The one door to everything the game remembers. It owns every record and saved row, holds the rules by which progress
/// opens things, and carries what one scene hands to the next. Nothing reaches the disk before a `saveData(true)`.
class AppData : public BaseData {
public:
    static constexpr int kBasementFloorMax = 100;
    static constexpr int kPassageLevelMax = 200;
    static constexpr int kPassageHalfwayLevel = 100;  ///< It has a boss and a story of its own.

    /// Built on first use, with every record at its defaults until `loadData`.
    static AppData* sharedInstance();
    static void clearInstance();

    bool init() override;
    /// Loads every record and row, and brings a save from an older version up to date.
    void loadData() override;
    /// Saves every record and row.
    void saveData(bool write) override;

    // Saved switches.
    bool getIsSound() const { return _isSound; }
    void setIsSound(bool value) { _isSound = value; }
    bool getIsReview() const { return _isReview; }
    void setIsReview(bool value) { _isReview = value; }
    bool getIsExplain() const { return _isExplain; }
    void setIsExplain(bool value) { _isExplain = value; }
    bool getIsUpdate1_2_0() const { return _isUpdate1_2_0; }
    void setIsUpdate1_2_0(bool value) { _isUpdate1_2_0 = value; }
    bool getIsEp2Opening() const { return _isEp2Opening; }
    void setIsEp2Opening(bool value) { _isEp2Opening = value; }
    bool getIsEp3Opening() const { return _isEp3Opening; }
    void setIsEp3Opening(bool value) { _isEp3Opening = value; }

    // The basement's floor and the passage's level to play next, and the clears of their last. A save may hold a floor
    // or level of 0 or below, and it is kept.
    int getQuestEp1SecretLevel() const { return _questEp1SecretLevel; }
    void setQuestEp1SecretLevel(int value) { _questEp1SecretLevel = value; }
    int getQuestEp1SecretClearCnt() const { return _questEp1SecretClearCnt; }
    void setQuestEp1SecretClearCnt(int value) { _questEp1SecretClearCnt = value; }
    int getQuestEp3EndlessLevel() const { return _questEp3EndlessLevel; }
    void setQuestEp3EndlessLevel(int value) { _questEp3EndlessLevel = value; }
    int getQuestEp3EndlessClearCnt() const { return _questEp3EndlessClearCnt; }
    void setQuestEp3EndlessClearCnt(int value) { _questEp3EndlessClearCnt = value; }
    /// After a clear: one floor further, or on the last floor one more clear.
    void addQuestEp1SecretLevel();
    void addQuestEp3EndlessLevel();

    // Handed from scene to scene, and not saved.
    int getLastQuestId() const { return _lastQuestId; }
    void setLastQuestId(int value) { _lastQuestId = value; }
    int getLastQuestDetailId() const { return _lastQuestDetailId; }
    void setLastQuestDetailId(int value) { _lastQuestDetailId = value; }
    int getLastScenarioId() const { return _lastScenarioId; }
    void setLastScenarioId(int value) { _lastScenarioId = value; }
    int getLastMoney() const { return _lastMoney; }
    void setLastMoney(int value) { _lastMoney = value; }
    int getLastBonusMoney() const { return _lastBonusMoney; }
    void setLastBonusMoney(int value) { _lastBonusMoney = value; }
    int getLastStarCnt() const { return _lastStarCnt; }
    void setLastStarCnt(int value) { _lastStarCnt = value; }
    bool getIsHowtoAndPlay() const { return _isHowtoAndPlay; }
    void setIsHowtoAndPlay(bool value) { _isHowtoAndPlay = value; }
    bool getIsSnsRequest() const { return _isSnsRequest; }
    void setIsSnsRequest(bool value) { _isSnsRequest = value; }

    // Records.
    AdsData* getAdsData() const { return _adsData; }
    DistanceScoreData* getDistanceScoreData() const { return _distanceScoreData; }
    ScoreData* getScoreData() const { return _scoreData; }
    TimeData* getTimeData() const { return _timeData; }
    StaminaData* getStaminaData() const { return _staminaData; }
    AmountData* getDiaData() const { return _diaData; }
    AmountData* getMoneyData() const { return _moneyData; }
    PlayerData* getPlayerData() const { return _playerData; }

    // Quests. Here and below, a lookup gives null for an id without a row.
    const engine::RefVector<QuestData>& getQuestDataList() const { return _questDataList; }
    QuestData* getQuestDataAtId(int id) const;
    QuestDetailData* getQuestDetailDataAtId(int questId, int detailId) const;
    bool getIsNewQuest() const;
    int getQuestPlayCnt() const;
    bool getIsQuestEp1Cleared() const;
    bool getIsQuestEp2Cleared() const;
    bool getIsQuestEp3Cleared() const;
    /// Opens what follows a stage, if that stage has ever been cleared.
    void updateReleaseQuestData(int questId, int detailId);
    /// Sums the two totals below; nothing else changes them.
    void updateQuestStarCnt();
    int getQuestStarCnt() const { return _questStarCnt; }
    int getQuestStarCntMax() const { return _questStarCntMax; }

    // Weapons.
    const engine::RefVector<WeaponData>& getWeaponDataList() const { return _weaponDataList; }
    WeaponData* getWeaponDataAtId(int id) const;
    bool getIsNewWeapon() const;
    /// Opens the weapons that the star total has earned.
    void updateReleaseWeaponData();
    /// Stars still missing for the first closed weapon, secret or not; 0 when all are open.
    int getNextWeaponStarCnt() const;
    /// Weapons bought.
    int getWeaponCnt() const;
    /// Weapons open.
    int getWeaponCntMax() const;

    // Skills and costumes.
    const engine::RefVector<SkillData>& getSkillDataList() const { return _skillDataList; }
    SkillData* getSkillDataAtId(int id) const;
    /// Whether a skill with the new mark has a next level on offer.
    bool getIsNewSkill() const;
    const engine::RefVector<WearData>& getWearDataList() const { return _wearDataList; }
    WearData* getWearDataAtId(int id) const;
    bool getIsNewWear() const;

    /// The gold that one diamond buys at a star total.
    static int getDiamondPrice(int starCnt);

    // Numbers as the screens show them: rounded down, without separators.
    static int getFixedPointRate(int decimals);
    static std::string getFormattedValue(double value, int decimals, const std::string& unit, bool withUnit);
    static std::string getFormattedScore(double score, bool withUnit);
    static std::string getFormattedDistance(int distance, bool withUnit);
    static std::string getFormattedMoney(int money, bool withUnit);

private:
    AppData() : BaseData("appData") {}

    SavedFields savedFields() override;
    /// Every record and row, in the order in which they must load.
    std::vector<BaseData*> records() const;
    void migrateTo1_2_0();
    bool isStageCleared(int questId, int detailId) const;

    static AppData* _sharedInstance;

    bool _isSound = true;
    bool _isReview = false;       ///< The review request has been shown.
    bool _isExplain = false;      ///< The prologue has been shown.
    bool _isUpdate1_2_0 = false;  ///< The migration has run.
    bool _isEp2Opening = false;
    bool _isEp3Opening = false;
    int _questEp1SecretLevel = 1;
    int _questEp1SecretClearCnt = 0;
    int _questEp3EndlessLevel = 1;
    int _questEp3EndlessClearCnt = 0;

    int _lastQuestId = 0;
    int _lastQuestDetailId = 0;
    int _lastScenarioId = 0;
    int _lastMoney = 0;
    int _lastBonusMoney = 0;
    int _lastStarCnt = 0;
    bool _isHowtoAndPlay = false;  ///< The next how-to screen leads into the first stage.
    bool _isSnsRequest = false;
    int _questStarCnt = 0;
    int _questStarCntMax = 0;

    engine::RefPtr<AdsData> _adsData;
    engine::RefPtr<DistanceScoreData> _distanceScoreData;
    engine::RefPtr<ScoreData> _scoreData;
    engine::RefPtr<TimeData> _timeData;
    engine::RefPtr<StaminaData> _staminaData;
    engine::RefPtr<AmountData> _diaData;
    engine::RefPtr<AmountData> _moneyData;
    engine::RefPtr<PlayerData> _playerData;
    engine::RefVector<QuestData> _questDataList;
    engine::RefVector<WeaponData> _weaponDataList;
    engine::RefVector<SkillData> _skillDataList;
    engine::RefVector<WearData> _wearDataList;
};
