#pragma once

#include <picojson.h>

/// Something that can be turned into JSON and back. Turning the JSON into text, and storing that, is up to the caller.
class IJson {
public:
    /// Takes the members that are present and of the expected kind; the other fields keep their values.
    virtual void setJsonValue(const picojson::value& value) = 0;
    virtual picojson::object getJsonObject() = 0;

protected:
    ~IJson() = default;
};
