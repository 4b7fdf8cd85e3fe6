#pragma once

#include <picojson.h>

#include <string>
#include <string_view>

#include "tools/drive/Driver.h"

namespace drive {

/// The driver's text protocol: a command a line in, a JSON object a line out. Scripts rely on it, so it only grows.
class Console {
public:
    explicit Console(Driver& driver) : _driver(driver) {}

    /// The state of the game, with the events since the last answer.
    std::string report(picojson::object extras = {});
    /// Runs a command and reports. A bad one is answered with an error and changes nothing.
    std::string run(std::string_view line);

    /// The commands and their arguments, a line each.
    static std::string help();

private:
    Driver& _driver;
    std::size_t _eventsReported = 0;
};

}  // namespace drive
