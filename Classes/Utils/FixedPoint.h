#pragma once

#include <string>
#include <string_view>

/// Numbers shown with a fixed count of decimals, 0 to 9; any other count is taken as the nearest of those.
namespace FixedPoint {

/// 10 to the power of `decimals`.
int rate(int decimals);

/// Rounded down, so that a score never shows more than was reached.
std::string format(double value, int decimals, std::string_view unit);

}  // namespace FixedPoint
