#pragma once

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "Classes/Entities/IJson.h"
#include "engine/core/Values.h"

/// Entities by key, and how to get the one under a key, which is made when it is missing.
struct JsonChildren {
    const engine::Dictionary* entities;
    std::function<IJson*(const std::string& key)> obtain;
};

/// A member of an entity and its key. A 64-bit integer travels as decimal text, since a JSON number cannot hold it.
struct JsonField {
    const char* key;
    std::variant<bool*, int*, std::int64_t*, double*, JsonChildren> member;
};
using JsonFields = std::vector<JsonField>;

picojson::object writeJsonFields(const JsonFields& fields);
void readJsonFields(const JsonFields& fields, const picojson::value& value);
