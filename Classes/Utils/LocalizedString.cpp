/*
 * Looks up texts in a table that is filled from the language's file on first use. The parser cuts
 * the content into lines, splits each at its first equals sign and trims both halves. A key that
 * is not in the table comes back as its own text.
 */
#include "Classes/Utils/LocalizedString.h"

#include "Classes/Utils/Utils.h"
#include "engine/io/Files.h"

namespace {

constexpr std::string_view kBlanks = " \t";

// If nothing but the given characters is there, the search finds no position and the result is
// empty.
std::string_view trimFront(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view trimBack(std::string_view text, std::string_view characters) {
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

/// Drops the blanks around a key or a text, and its opening quotes.
std::string_view open(std::string_view part) {
    return trimFront(trimBack(trimFront(part, kBlanks), kBlanks), "\"");
}

bool holdsCommentMarker(std::string_view line) {
    return line.find("//") != line.npos || line.find("/*") != line.npos || line.find("*/") != line.npos;
}

}  // namespace

LanguageTable parseLanguageFile(std::string_view content) {
    LanguageTable table;
    for (const std::string_view line : Utils::strSplit(content.substr(0, content.find('\0')), "\n")) {
        const std::size_t equals = line.find('=');
        if (equals == line.npos || holdsCommentMarker(line)) continue;

        // The byte before the "=" is taken to be a space.
        const std::string_view key = trimBack(open(equals == 0 ? line : line.substr(0, equals - 1)), "\"");
        // The semicolon must go before the quote it hides: "A"; becomes A"; then A" and then A.
        const std::string_view text = trimBack(trimBack(open(line.substr(equals + 1)), ";"), "\"");
        // Of two lines with the same key, the first one stays.
        table.emplace(key, Utils::strReplace(std::string(text), "\\n", "\n"));
    }
    return table;
}

const char* LocalizedString(const char* key, const char* /*comment*/) {
    // The table is never destroyed, so the pointers handed out from its entries stay good until
    // the program ends.
    static auto& cache = *new LanguageTable;
    const bool isFilling = cache.empty();
    if (isFilling) {
        cache = parseLanguageFile(
            engine::files::readAsset(Utils::isJapanese() ? "localized_ja" : "localized_en").value_or(""));
    }
    const auto entry = cache.find(key);
    if (entry == cache.end() || (isFilling && entry->second.empty())) return key;
    return entry->second.c_str();
}

std::string LocalizedString(const std::string& key) {
    return LocalizedString(key.c_str());
}
