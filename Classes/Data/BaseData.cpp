/*
 * Moves members between the records and one shared dictionary of strings. Loading and saving walk
 * a record's `savedFields`, build each key from its prefix, and let `std::visit` choose the
 * conversion by the member's type. The dictionary is opened on first use and then kept; a save
 * changes it in memory, and it goes to `SaveStore` with `write` or through `backup`.
 */
#include "Classes/Data/BaseData.h"

#include <clocale>
#include <cstdlib>

#include "Classes/Data/SaveStore.h"
#include "Classes/Utils/Saturating.h"
#include "engine/core/Format.h"

using engine::Ref;
using engine::String;

namespace {

// Null for an absent key as well as for an object of another type, since a `dynamic_cast` of null
// is null. The readers below then fall back to the current value.
const std::string* textOf(const Ref* object) {
    const auto* string = dynamic_cast<const String*>(object);
    return string ? &string->getValue() : nullptr;
}

/// A save's decimal mark is a full stop, whichever locale the host has set.
double parseDouble(const std::string& text) {
    // Created once and reused. Under a locale with a decimal comma, plain `strtod` would stop at
    // the full stop and read "1.5" as 1.
    static const locale_t kPlainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text.c_str(), nullptr, kPlainLocale);
}

/// Sets a member from what the save holds for it.
struct FieldReader {
    // Null when the save lacks the key; each overload then writes the member's own value back.
    const Ref* stored;

    void operator()(bool* member) const { *member = BaseData::toBool(stored, *member); }
    void operator()(int* member) const { *member = BaseData::toInt(stored, *member); }
    void operator()(std::int64_t* member) const { *member = BaseData::toLong(stored, *member); }
    void operator()(double* member) const { *member = BaseData::toDouble(stored, *member); }
    void operator()(std::string* member) const { *member = BaseData::toStr(stored, *member); }
};

struct FieldEncoder {
    String* operator()(const auto* member) const { return BaseData::toVal(*member); }
    // Text needs an overload of its own because `toVal` takes a `const char*`. A stored text
    // therefore ends at its first null character.
    String* operator()(std::string* member) const { return BaseData::toVal(member->c_str()); }
};

}  // namespace

engine::Dictionary* BaseData::_dataDic = nullptr;

void BaseData::loadData() {
    for (const auto& [name, member] : savedFields()) std::visit(FieldReader{getDic(toKey(name))}, member);
}

void BaseData::saveData(bool write) {
    for (const auto& [name, member] : savedFields()) setDic(std::visit(FieldEncoder{}, member), toKey(name));
    if (write) SaveStore::write(*getDataDictionary());
}

void BaseData::backup() {
    SaveStore::writeBackup(*getDataDictionary());
}

engine::Dictionary* BaseData::getDataDictionary() {
    if (!_dataDic) {
        _dataDic = SaveStore::open();
        // The static member is a plain pointer, so this reference is what keeps the dictionary
        // alive between calls.
        _dataDic->retain();
    }
    return _dataDic;
}

Ref* BaseData::getDic(const std::string& key) {
    return getDataDictionary()->get(key);
}

void BaseData::setDic(Ref* value, const std::string& key) {
    getDataDictionary()->set(key, value);
}

String* BaseData::toVal(bool value) {
    return String::create(value ? "1" : "0");
}

String* BaseData::toVal(int value) {
    return String::create(std::to_string(value));
}

String* BaseData::toVal(std::int64_t value) {
    return String::create(std::to_string(value));
}

String* BaseData::toVal(float value) {
    return toVal(static_cast<double>(value));
}

String* BaseData::toVal(double value) {
    // Keeps six decimals: 0.1234567 is stored as 0.123457.
    return String::create(engine::format("%f", value));
}

String* BaseData::toVal(const char* value) {
    return String::create(value);
}

std::string BaseData::toStr(const Ref* object, const std::string& current) {
    const std::string* text = textOf(object);
    return text ? *text : current;
}

bool BaseData::toBool(const Ref* object, bool current) {
    const std::string* text = textOf(object);
    // Whatever is not empty, "0" or "false" counts as true, so "2" and even "no" read as true.
    return text ? !(text->empty() || *text == "0" || *text == "false") : current;
}

int BaseData::toInt(const Ref* object, int current) {
    const std::string* text = textOf(object);
    // Reading stops at the first character that is no digit, so "12.7" gives 12. "3000000000" fits
    // the 64-bit result and is then cut to 2147483647.
    return text ? saturatingCast<int>(static_cast<double>(std::strtoll(text->c_str(), nullptr, 10))) : current;
}

std::int64_t BaseData::toLong(const Ref* object, std::int64_t current) {
    const std::string* text = textOf(object);
    // Goes through a double, which is exact for whole numbers up to 2^53, far above the cap of a
    // purse's total.
    return text ? saturatingCast<std::int64_t>(parseDouble(*text)) : current;
}

float BaseData::toFloat(const Ref* object, float current) {
    const std::string* text = textOf(object);
    return text ? toFinite<float>(parseDouble(*text)) : current;
}

double BaseData::toDouble(const Ref* object, double current) {
    const std::string* text = textOf(object);
    return text ? toFinite<double>(parseDouble(*text)) : current;
}
