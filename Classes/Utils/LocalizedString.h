#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Format.h"

/// The text for a key in the device's language, or the key itself when the language file has none.
/// The comment is a note for translators and is not read.
const char* LocalizedString(const char* key, const char* comment = nullptr);

/// The same for a key that was put together at run time.
std::string LocalizedString(const std::string& key);

/// The key's text used as a printf format. A text that does not fit the arguments is logged and shown as it stands.
template <class... Args>
std::string LocalizedFormat(const std::string& key, const Args&... args) {
    return engine::format(LocalizedString(key), args...);
}

using LanguageTable = std::map<std::string, std::string, std::less<>>;

/// Reads the `"KEY" = "text";` lines of a language file and skips every other line.
LanguageTable parseLanguageFile(std::string_view content);
