#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <type_traits>

// Arithmetic that stops at the ends of a type's range. A save can hold any number, so whatever is counted up from one,
// or narrowed from one, goes through here.

/// Cuts off the fraction. What is not a number gives 0.
template <std::signed_integral T>
T saturatingCast(double value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<T>(value);
}

template <std::signed_integral T>
constexpr T saturatingAdd(T a, std::type_identity_t<T> b) {
    using Limits = std::numeric_limits<T>;
    return b > 0 ? std::min<T>(a, Limits::max() - b) + b : std::max<T>(a, Limits::min() - b) + b;
}

template <std::signed_integral T>
constexpr T saturatingSub(T a, std::type_identity_t<T> b) {
    using Limits = std::numeric_limits<T>;
    return b > 0 ? std::max<T>(a, Limits::min() + b) - b : std::min<T>(a, Limits::max() + b) - b;
}

/// The sum of an int that `count` reads from each item.
template <class Items, class Count>
int saturatingSum(const Items& items, Count count) {
    int sum = 0;
    for (const auto& item : items) sum = saturatingAdd(sum, std::invoke(count, item));
    return sum;
}

/// Infinities become the type's largest numbers, and what is not a number 0.
template <std::floating_point T>
T toFinite(double value) {
    constexpr double kLargest = std::numeric_limits<T>::max();
    return std::isnan(value) ? T{0} : static_cast<T>(std::clamp(value, -kLargest, kLargest));
}
