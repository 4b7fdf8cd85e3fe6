#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Removes the first character from a UTF-8 text that is not empty, and returns it.
/// A byte that begins no well-formed sequence counts as one U+FFFD.
char32_t takeCharacter(std::string_view& text);

void appendCharacter(std::string& text, char32_t character);

/// To and from Java's encoding. What is not well formed becomes U+FFFD.
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);

}  // namespace engine
