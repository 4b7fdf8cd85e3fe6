/*
 * Lists the stored settings under their keys and handles the login time. Ask isDailyLogin before
 * calling updateLoginTime, since the latter replaces the time that the former compares with.
 */
#include "Classes/Entities/ZQVCommonInfoEntity.h"

#include "Classes/Utils/Calendar.h"

JsonFields ZQVCommonInfoEntity::jsonFields() {
    return {
        {DEFAULTS_KEY_IS_SOUND, &_isSound},
        {DEFAULTS_KEY_IS_EXPLAIN, &_isExplain},
        {DEFAULTS_KEY_IS_SNS_POSTED, &_isSnsPosted},
        {DEFAULTS_KEY_IS_REVIEW, &_isReview},
        {DEFAULTS_KEY_IS_OVER_1, &_isOver1},
        {DEFAULTS_KEY_IS_OVER_2, &_isOver2},
        {DEFAULTS_KEY_IS_FIRST_LOGIN, &_isFirstLogin},
        {DEFAULTS_KEY_LAST_LOGIN_TIME, &_lastLoginTime},
    };
}

void ZQVCommonInfoEntity::updateLoginTime() {
    _lastLoginTime = Calendar::now();
}

bool ZQVCommonInfoEntity::isDailyLogin() const {
    return Calendar::isNewDaySince(_lastLoginTime, Calendar::kLoginCheck);
}
