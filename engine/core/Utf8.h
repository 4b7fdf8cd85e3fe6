#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a UTF-8 text. A byte that begins no well-formed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
