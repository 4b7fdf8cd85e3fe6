#pragma once

#include <string_view>

namespace engine {

/// Removes the first character from a UTF-8 text that is not empty, and returns it.
/// A byte that begins no well-formed sequence counts as one U+FFFD.
char32_t takeCharacter(std::string_view& text);

}  // namespace engine
