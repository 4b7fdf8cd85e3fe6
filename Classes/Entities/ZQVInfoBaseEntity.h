#pragma once

#include <string>

#include "Classes/Entities/JsonFields.h"

/// Base of the info entities: records that live in memory, know how their scores are shown, and convert to and from
/// JSON.
class ZQVInfoBaseEntity : public engine::Ref, public IJson {
public:
    virtual bool init() { return true; }

    void setJsonValue(const picojson::value& value) override { readJsonFields(jsonFields(), value); }
    picojson::object getJsonObject() override { return writeJsonFields(jsonFields()); }

    const std::string& getPrefix() const { return _prefix; }
    void setPrefix(const std::string& value) { _prefix = value; }
    const std::string& getUnit() const { return _unit; }
    void setUnit(const std::string& value) { _unit = value; }
    /// The decimals shown, 0 to 9.
    int getFixedPoint() const { return _fixedPoint; }
    void setFixedPoint(int value) { _fixedPoint = value; }

    static int getFixedPointRate(int decimals);
    std::string getFormattedScore(double score, bool withUnit) const;
    /// What stands in for a score while there is none.
    std::string getFormattedScoreDef(bool withUnit) const;
    std::string getNameWithPrefix(const std::string& name) const;

protected:
    /// All that goes into the JSON form.
    virtual JsonFields jsonFields() = 0;

private:
    std::string _prefix;
    std::string _unit;
    int _fixedPoint = 0;
};
