/*
 * Keeps play time as a saved total plus the seconds since a mark in memory, and tells new days
 * from saved times. The daily checks change nothing, so they have to be asked before the matching
 * time is updated.
 */
#include "Classes/Data/TimeData.h"

#include "Classes/Utils/Calendar.h"
#include "Classes/Utils/Saturating.h"
#include "Classes/Utils/Utils.h"
#include "engine/core/Log.h"

bool TimeData::init() {
    updateLastPlayTime();
    return true;
}

BaseData::SavedFields TimeData::savedFields() {
    return {
        {"playSec", &_playSec},
        {"lastSnsPresentTime", &_lastSnsPresentTime},
        {"lastLoginTime", &_lastLoginTime},
        {"loginCnt", &_loginCnt},
    };
}

void TimeData::saveData(bool write) {
    // Added up before the mark moves, or the time since it would be lost: a total of 100 and 60
    // seconds since give 160, and counting goes on from there.
    _playSec = getPlaySec();
    updateLastPlayTime();
    BaseData::saveData(write);
}

double TimeData::getPlaySec() const {
    return _playSec + (Utils::getTimeNow() - _lastPlayTime);
}

void TimeData::updateLastPlayTime() {
    _lastPlayTime = Utils::getTimeNow();
    engine::log("★ラストプレイ時間： %f", _lastPlayTime);
}

int TimeData::addLoginCnt() {
    _loginCnt = saturatingAdd(_loginCnt, 1);
    return _loginCnt;
}

void TimeData::updateLoginTime() {
    _lastLoginTime = Calendar::now();
}

bool TimeData::isDailyLogin() const {
    return Calendar::isNewDaySince(_lastLoginTime, Calendar::kLoginCheck);
}

void TimeData::updateSnsPresentTime() {
    _lastSnsPresentTime = Calendar::now();
}

bool TimeData::isDailySnsPresent() const {
    return Calendar::isNewDaySince(_lastSnsPresentTime, "SNSプレゼントチェック");
}
