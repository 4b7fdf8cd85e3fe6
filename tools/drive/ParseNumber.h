#pragma once

#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "tools/drive/Driver.h"

namespace drive {

/// The number that is the whole of `word`. Throws Refused for anything else, and for one outside the bounds.
template <class Number>
Number parseNumber(std::string_view word, Number least = std::numeric_limits<Number>::lowest(),
                   Number most = std::numeric_limits<Number>::max()) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error == std::errc{} && end == word.data() + word.size() && number >= least && number <= most) return number;
    throw Refused("\"" + std::string(word) + "\" is not a number that fits here");
}

}  // namespace drive
