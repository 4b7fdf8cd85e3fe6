/*
 * Converts text between UTF-8 and UTF-16, one character at a time. takeCharacter and
 * appendCharacter read and write UTF-8, and the two UTF-16 functions loop over them and deal with
 * surrogate pairs. Malformed input yields a replacement character instead of an error, and each
 * step consumes at least one unit, so the loops end.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// UTF-16 writes a character beyond the basic plane as a high and a low surrogate of ten bits each.
constexpr char32_t kBeyondBasicPlane = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kTenBits = 0x3FF;

// Clearing the low ten bits leaves the start of the block: 0xD83D gives 0xD800.
bool isHigh(char32_t unit) {
    return (unit & ~kTenBits) == kHighSurrogate;
}

bool isLow(char32_t unit) {
    return (unit & ~kTenBits) == kLowSurrogate;
}

}  // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte is gone if a check below fails, so the bytes after it are read again as
    // leads.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const int length = std::countl_one(lead);
    // The leading ones give the length: 0xE2 has three. A stray continuation byte has one and is
    // refused.
    if (length < 2 || length > 4) return kReplacement;
    const auto rest = static_cast<std::size_t>(length - 1);
    if (text.size() < rest) return kReplacement;

    // E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    char32_t character = lead & (0x7FU >> length);
    for (const char byte : text.substr(0, rest)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = isHigh(character) || isLow(character);
    // Refuses overlong forms too: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    if (character < kLowestOfLength[length] || character > 0x10FFFF || isSurrogate) return kReplacement;
    text.remove_prefix(rest);
    return character;
}

void appendCharacter(std::string& text, char32_t character) {
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < kBeyondBasicPlane ? 2 : 3;
    constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeadMarks[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        char32_t character = takeCharacter(text);
        if (character >= kBeyondBasicPlane) {
            // U+1F600 leaves 0xF600, whose top bits give 0xD83D and whose low ten give 0xDE00.
            units += static_cast<char16_t>(kHighSurrogate | (character - kBeyondBasicPlane) >> 10);
            character = kLowSurrogate | (character & kTenBits);
        }
        units += static_cast<char16_t>(character);
    }
    return units;
}

std::string fromUtf16(std::u16string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if (isHigh(character) && i + 1 < text.size() && isLow(text[i + 1])) {
            character = kBeyondBasicPlane + ((character & kTenBits) << 10 | (text[++i] & kTenBits));
        }
        // A joined pair is past the surrogate range, so only an unpaired half is replaced.
        appendCharacter(bytes, isHigh(character) || isLow(character) ? kReplacement : character);
    }
    return bytes;
}

}  // namespace engine
