/*
 * Turns a number into text by scaling it, rounding down and scaling back.
 */
#include "Classes/Utils/FixedPoint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"

namespace FixedPoint {
namespace {

constexpr int kMaxDecimals = 9;

}  // namespace

int rate(int decimals) {
    int result = 1;
    // The cap keeps the result inside an int, which 10 to the power of 10 would overflow; a
    // negative count gives 1.
    for (int i = 0; i < std::min(decimals, kMaxDecimals); ++i) result *= 10;
    return result;
}

std::string format(double value, int decimals, std::string_view unit) {
    const double scale = rate(decimals);
    // Adding zero takes the sign off a negative zero.
    const double shown = std::floor(value * scale) / scale + 0.0;
    return engine::format(engine::format("%%.%df%%s", std::clamp(decimals, 0, kMaxDecimals)), shown, unit);
}

}  // namespace FixedPoint
