#pragma once

#include <cstdint>
#include <string_view>

/// Days as the player's own calendar counts them. Times are whole seconds since 1970.
namespace Calendar {

inline constexpr char kLoginCheck[] = "ログインチェック";

std::int64_t now();

/// Whether today's year, month or day of the month is higher than that of `time`. A time too far off to have a date
/// counts as long ago. Logs both dates under the name of the check.
bool isNewDaySince(std::int64_t time, std::string_view checkName);

}  // namespace Calendar
