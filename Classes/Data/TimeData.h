#pragma once

#include "Classes/Data/BaseData.h"

/// How long the game has been played, and on how many days.
class TimeData : public BaseData {
public:
    TimeData() : BaseData("timeData") {}

    bool init() override;
    /// Also adds the time played since the last save to the total.
    void saveData(bool write) override;

    /// Up to this moment. A save may hold more than any integer does.
    double getPlaySec() const;
    /// Counts from now on, and forgets the time since the last save: for coming back from the background.
    void updateLastPlayTime();

    int getLoginCnt() const { return _loginCnt; }
    void setLoginCnt(int value) { _loginCnt = value; }
    /// Returns the new count.
    int addLoginCnt();
    std::int64_t getLastLoginTime() const { return _lastLoginTime; }
    void setLastLoginTime(std::int64_t value) { _lastLoginTime = value; }
    void updateLoginTime();
    /// Whether a new day has begun since the last login.
    bool isDailyLogin() const;

    std::int64_t getLastSnsPresentTime() const { return _lastSnsPresentTime; }
    void setLastSnsPresentTime(std::int64_t value) { _lastSnsPresentTime = value; }
    void updateSnsPresentTime();
    bool isDailySnsPresent() const;

private:
    SavedFields savedFields() override;

    double _playSec = 0;  ///< Up to `_lastPlayTime`.
    double _lastPlayTime = 0;
    std::int64_t _lastSnsPresentTime = 0;
    int _loginCnt = 0;
    std::int64_t _lastLoginTime = 0;
};
