#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

/// What a file reader throws to give up. It never leaves the engine: see parseOrLog.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs a reader. When that gives up, logs the file and the reason and returns an empty result.
template <class Parse>
auto parseOrLog(std::string_view file, const Parse& parse) -> decltype(parse()) {
    try {
        return parse();
    } catch (const Malformed& error) {
        log("Cannot read %s: %s", file, error.what());
        return {};
    }
}

/// No texture is larger than this on a side, so no measure in a sheet, font or map is either.
inline constexpr int kMaxTexels = 8192;

/// A whole number within bounds; `what` names it in the complaint.
inline int parseInt(std::string_view text, int lowest, int highest, std::string_view what) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < lowest || value > highest) {
        throw Malformed(format("%s is \"%s\", not a number from %d to %d", what, text, lowest, highest));
    }
    return value;
}

}  // namespace engine
