/*
 * Holds settings, flags and the login time, along with the keys they are stored under. The fields
 * are independent of each other: no setter checks a range or changes a second field. The state of
 * continues lives in memory alone and starts from its defaults in each new object.
 */
#pragma once

#include "Classes/Entities/ZQVInfoBaseEntity.h"

// These strings are the member names in the JSON form. Changing one means that a record written
// earlier no longer matches, and the field silently keeps its default.
inline constexpr char DEFAULTS_KEY_IS_SAVED[] = "isSaved";
inline constexpr char DEFAULTS_KEY_IS_SOUND[] = "isSound";
inline constexpr char DEFAULTS_KEY_IS_EXPLAIN[] = "isExplain";
inline constexpr char DEFAULTS_KEY_IS_SNS_POSTED[] = "isSnsPosted";
inline constexpr char DEFAULTS_KEY_IS_REVIEW[] = "isReview";
inline constexpr char DEFAULTS_KEY_IS_OVER_1[] = "isOver1";
inline constexpr char DEFAULTS_KEY_IS_OVER_2[] = "isOver2";
inline constexpr char DEFAULTS_KEY_IS_FIRST_LOGIN[] = "isFirstLogin";
inline constexpr char DEFAULTS_KEY_LAST_LOGIN_TIME[] = "lastLoginTime";

/// Common settings and the time of the last login.
class ZQVCommonInfoEntity : public ZQVInfoBaseEntity {
public:
    bool getIsSound() const { return _isSound; }
    void setIsSound(bool value) { _isSound = value; }
    bool getIsExplain() const { return _isExplain; }
    void setIsExplain(bool value) { _isExplain = value; }
    bool getIsSnsPosted() const { return _isSnsPosted; }
    void setIsSnsPosted(bool value) { _isSnsPosted = value; }
    bool getIsReview() const { return _isReview; }
    void setIsReview(bool value) { _isReview = value; }
    bool getIsOver1() const { return _isOver1; }
    void setIsOver1(bool value) { _isOver1 = value; }
    bool getIsOver2() const { return _isOver2; }
    void setIsOver2(bool value) { _isOver2 = value; }
    bool getIsFirstLogin() const { return _isFirstLogin; }
    void setIsFirstLogin(bool value) { _isFirstLogin = value; }

    // Not part of the JSON form.
    bool getIsContinue() const { return _isContinue; }
    void setIsContinue(bool value) { _isContinue = value; }
    int getContinueCountLimit() const { return _continueCountLimit; }
    // Neither this nor setContinueCount compares the two numbers, so holding the count to the
    // limit is up to the caller.
    void setContinueCountLimit(int value) { _continueCountLimit = value; }
    int getContinueCount() const { return _continueCount; }
    void setContinueCount(int value) { _continueCount = value; }

    std::int64_t getLastLoginTime() const { return _lastLoginTime; }
    void setLastLoginTime(std::int64_t value) { _lastLoginTime = value; }
    // Sets the time only; the first-login flag has to be changed separately.
    void updateLoginTime();
    /// Whether a new day has begun since the last login.
    bool isDailyLogin() const;

private:
    JsonFields jsonFields() override;

    // Sound is the one flag that starts on, so a record without its key leaves it on.
    bool _isSound = true;
    bool _isExplain = false;
    bool _isSnsPosted = false;
    bool _isReview = false;
    bool _isOver1 = false;
    bool _isOver2 = false;
    bool _isContinue = false;
    int _continueCountLimit = 3;
    int _continueCount = 0;
    bool _isFirstLogin = false;
    // It is 0 until a login is recorded or loaded. Being 64-bit, it is written as text, and a JSON
    // number under its key is ignored.
    std::int64_t _lastLoginTime = 0;
};
