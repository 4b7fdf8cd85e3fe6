#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Values.h"

/// Base of every saved record and catalogue row. All of them share one dictionary of strings, which is the save; a
/// record's keys are its prefix, "_" and the names of its saved fields.
class BaseData : public engine::Ref {
public:
    explicit BaseData(std::string keyPrefix = "") : _keyPrefix(std::move(keyPrefix)) {}

    virtual bool init() { return true; }

    const std::string& getKeyPrefix() const { return _keyPrefix; }
    void setKeyPrefix(const std::string& value) { _keyPrefix = value; }

    /// Reads the saved fields from the dictionary. One that is not there keeps its value.
    virtual void loadData();
    /// Puts the saved fields into the dictionary, and with `write` stores the whole of it in the save file. To save
    /// several records in one write, pass true to the last only.
    virtual void saveData(bool write);
    /// Stores the whole dictionary in the backup file.
    void backup();

    /// The first use reads it from the disk.
    static engine::Dictionary* getDataDictionary();
    static engine::Ref* getDic(const std::string& key);
    static void setDic(engine::Ref* value, const std::string& key);

    std::string toKey(const std::string& field) const { return _keyPrefix + "_" + field; }

    static engine::String* toVal(bool value);
    static engine::String* toVal(int value);
    static engine::String* toVal(std::int64_t value);
    static engine::String* toVal(float value);
    static engine::String* toVal(double value);
    static engine::String* toVal(const char* value);

    // Each reader gives `current` for anything but a string. Text that is no number reads as 0, and a number out of
    // the type's range as the nearest within it.
    static std::string toStr(const engine::Ref* object, const std::string& current);
    static bool toBool(const engine::Ref* object, bool current);
    static int toInt(const engine::Ref* object, int current);
    static std::int64_t toLong(const engine::Ref* object, std::int64_t current);
    static float toFloat(const engine::Ref* object, float current);
    static double toDouble(const engine::Ref* object, double current);

protected:
    struct SavedField {
        const char* name;
        std::variant<bool*, int*, std::int64_t*, double*, std::string*> member;
    };
    using SavedFields = std::vector<SavedField>;

    /// What `loadData` and `saveData` work on. Players' saves depend on the names.
    virtual SavedFields savedFields() { return {}; }

    /// Makes the keys this row's own, among the others of its class.
    void addIdToKeyPrefix(int id) { _keyPrefix = toKey(std::to_string(id)); }

private:
    static engine::Dictionary* _dataDic;

    std::string _keyPrefix;
};
