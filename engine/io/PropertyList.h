#pragma once

#include <string>
#include <string_view>

#include "engine/core/Values.h"
#include "engine/io/Files.h"

namespace engine {

/// Parses an XML property list whose root is a dictionary. Strings, integers, arrays and dictionaries become the
/// engine's own; other values are carried along, so that writing loses none. A malformed text is logged under `name`
/// and gives null.
Dictionary* parsePropertyList(std::string_view xml, std::string_view name);

/// The same from a file. Null, and a line in the log, when it cannot be read.
Dictionary* readPropertyList(const std::string& path);

WriteResult writePropertyList(const std::string& path, const Dictionary& dictionary);

}  // namespace engine
