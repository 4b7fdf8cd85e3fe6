/*
 * Converts entities to and from JSON through lists of keys and member pointers. Each member's type
 * picks the overload of Writer or Reader, and nested entities recurse through their own IJson
 * methods, so a whole tree is handled in one call.
 */
#include "Classes/Entities/JsonFields.h"

#include <charconv>

#include "Classes/Utils/Saturating.h"

namespace {

struct Writer {
    picojson::value operator()(bool* member) const { return picojson::value(*member); }
    picojson::value operator()(int* member) const { return picojson::value(static_cast<double>(*member)); }
    picojson::value operator()(std::int64_t* member) const { return picojson::value(std::to_string(*member)); }
    // JSON has no infinity, and the library throws at one.
    picojson::value operator()(double* member) const { return picojson::value(toFinite<double>(*member)); }

    picojson::value operator()(const JsonChildren& children) const {
        picojson::object object;
        for (const auto& [key, entity] : children.entities->entries()) {
            // Entries that are not IJson are left out.
            if (auto* child = dynamic_cast<IJson*>(entity.get())) object[key] = picojson::value(child->getJsonObject());
        }
        return picojson::value(object);
    }
};

struct Reader {
    const picojson::value& value;

    void operator()(bool* member) const {
        if (value.is<bool>()) *member = value.get<bool>();
    }
    void operator()(int* member) const {
        // JSON numbers are doubles, so 2.6 is read into an int as 3.
        if (value.is<double>()) *member = saturatingCast<int>(std::round(value.get<double>()));
    }
    void operator()(double* member) const {
        if (value.is<double>()) *member = value.get<double>();
    }

    /// Text that is no number leaves the member as it was.
    void operator()(std::int64_t* member) const {
        if (!value.is<std::string>()) return;
        const auto& text = value.get<std::string>();
        // Parsing stops at the first character that is no digit, so "12ab" gives 12. A number too
        // large for 64 bits leaves the member alone.
        std::from_chars(text.data(), text.data() + text.size(), *member);
    }

    void operator()(const JsonChildren& children) const {
        if (!value.is<picojson::object>()) return;
        // A child missing from the dictionary is made here, then filled; one that the JSON does
        // not mention keeps its values.
        for (const auto& [key, child] : value.get<picojson::object>()) children.obtain(key)->setJsonValue(child);
    }
};

}  // namespace

picojson::object writeJsonFields(const JsonFields& fields) {
    picojson::object object;
    for (const auto& [key, member] : fields) object[key] = std::visit(Writer{}, member);
    return object;
}

void readJsonFields(const JsonFields& fields, const picojson::value& value) {
    if (!value.is<picojson::object>()) return;
    // For an absent key picojson returns a null value, which fails each type check in Reader, so
    // that member is not touched.
    for (const auto& [key, member] : fields) std::visit(Reader{value.get(key)}, member);
}
