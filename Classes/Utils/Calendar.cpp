#include "Classes/Utils/Calendar.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace Calendar {
namespace {

struct Date {
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
};

/// All zeros for a time that the C library refuses.
Date localDate(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm parts{};
    tzset();  // The player may have changed time zone since the last look.
    if (!localtime_r(&seconds, &parts)) return {};
    return {std::int64_t{parts.tm_year} + 1900, parts.tm_mon + 1, parts.tm_mday};
}

}  // namespace

std::int64_t now() {
    return engine::platform().clock->wallMicroseconds() / 1'000'000;
}

bool isNewDaySince(std::int64_t time, std::string_view checkName) {
    const Date then = localDate(time);
    const Date today = localDate(now());
    engine::log("%s： %d/%d/%d -> %d/%d/%d", checkName, then.year, then.month, then.day, today.year, today.month,
                today.day);
    return then.year < today.year || then.month < today.month || then.day < today.day;
}

}  // namespace Calendar
