#include "engine/core/Utf8.h"

#include <bit>

namespace engine {

char32_t takeCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const int length = std::countl_one(lead);
    if (length < 2 || length > 4) return kReplacement;
    const auto rest = static_cast<std::size_t>(length - 1);
    if (text.size() < rest) return kReplacement;

    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(0, rest)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kLowestOfLength[length] || character > 0x10FFFF || isSurrogate) return kReplacement;
    text.remove_prefix(rest);
    return character;
}

}  // namespace engine
