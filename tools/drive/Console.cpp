/*
 * Carries out the text protocol on a Driver. A line is trimmed and split into a command's name and
 * its arguments, the table gives the function to run, and that function may leave extras for the
 * answer. The report then adds the state of the game and the events not yet told. A runtime error
 * on the way becomes an answer that holds only the error.
 */
#include "tools/drive/Console.h"

#include <algorithm>
#include <vector>

#include "Classes/Utils/Utils.h"
#include "engine/core/Format.h"
#include "engine/core/Utf8.h"
#include "tools/drive/ParseNumber.h"
#include "tools/drive/SceneTree.h"

using picojson::value;

namespace drive {
namespace {

// The carriage return is among them so that lines with Windows endings work too.
constexpr char kBlanks[] = " \t\r";

/// One command being carried out.
struct Request {
    // Does not check the index: carryOut has compared the number of arguments with the command's
    // parameters before this runs.
    int integer(std::size_t index) const { return parseNumber<int>(arguments[index]); }
    engine::Vec2 point() const { return {parseNumber<float>(arguments[0]), parseNumber<float>(arguments[1])}; }

    Driver& driver;
    std::vector<std::string> arguments;
    picojson::object extras{};  ///< What the command adds to the answer.
};

// The parameters serve twice: as the usage text, and by their number of words as the count of
// arguments required. "TAG 0|1" asks for two, so a blank inside one parameter's name would change
// the count.
struct Command {
    std::string_view name;
    std::string_view parameters;
    void (*run)(Request&);
};

/// A file's name may hold blanks, so it is the whole rest of the line.
constexpr std::string_view kFile = "FILE";

// clang-format off
constexpr Command kCommands[] = {
    {"step",         "N",            [](Request& r) { r.driver.step(parseNumber(r.arguments[0], 0)); }},
    {"down",         "X Y",          [](Request& r) { r.driver.down(r.point()); }},
    {"move",         "X Y",          [](Request& r) { r.driver.move(r.point()); }},
    {"up",           "X Y",          [](Request& r) { r.driver.up(r.point()); }},
    {"tap",          "X Y",          [](Request& r) { r.driver.tap(r.point()); }},
    {"back",         "",             [](Request& r) { r.driver.back(); }},
    {"background",   "",             [](Request& r) { r.driver.background(); }},
    {"foreground",   "",             [](Request& r) { r.driver.foreground(); }},
    {"lose-context", "",             [](Request& r) { r.driver.loseContext(); }},
    {"answer",       "TAG 0|1",      [](Request& r) { r.driver.answer(r.integer(0), parseNumber(r.arguments[1], 0, 1)); }},
    {"battle",       "QUEST DETAIL", [](Request& r) { r.driver.battle(r.integer(0), r.integer(1)); }},
    {"story",        "ID",           [](Request& r) { r.driver.story(r.integer(0)); }},
    {"hub",          "",             [](Request& r) { r.driver.hub(); }},
    {"tree",         "",             [](Request& r) { r.extras["tree"] = describe(*r.driver.scene()); }},
    {"shot",         kFile,          [](Request& r) { r.extras["drawCalls"] = value(double(r.driver.shot(r.arguments[0]))); }},
};
// clang-format on

std::string usageOf(const Command& command) {
    return std::string(command.name) + (command.parameters.empty() ? "" : " ") + std::string(command.parameters);
}

// Text of blanks alone comes out empty: the first search finds nothing and is capped at the size,
// and in the second npos + 1 wraps to 0.
std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// "tap 10 20" gives the name "tap" and the rest "10 20". A line without blanks is all name, as
// substr takes npos for the whole length.
picojson::object carryOut(Driver& driver, std::string_view line) {
    const std::string_view name = line.substr(0, line.find_first_of(kBlanks));
    const std::string rest(trimmed(line.substr(name.size())));
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw Refused(engine::format("There is no command \"%s\"", name));

    Request request{driver, {}};
    // A file is split at no separator, so that "my shot.png" stays one argument.
    for (const auto& word : Utils::strSplit(rest, command->parameters == kFile ? "" : kBlanks)) {
        request.arguments.emplace_back(word);
    }
    // Must come before the run, since the commands index their arguments unchecked.
    if (request.arguments.size() != Utils::strSplit(std::string(command->parameters), kBlanks).size()) {
        throw Refused("Usage: " + usageOf(*command));
    }
    command->run(request);
    // A member is not moved on return by itself; without the move the object would be copied.
    return std::move(request.extras);
}

/// Errors quote the input and logs quote files, either of which may hold any bytes; JSON must be UTF-8.
std::string toLine(picojson::object json) {
    // The line is serialized first and mended afterwards, so one pass covers keys, texts and file
    // names alike.
    const std::string bytes = value(std::move(json)).serialize();
    std::string line;
    for (std::string_view rest = bytes; !rest.empty();) engine::appendCharacter(line, engine::takeCharacter(rest));
    return line;
}

// An array with the kind, the text and then the arguments: a call of "foo" with 3 and "x" becomes
// ["java","foo",3,"x"].
value toJson(const Event& event) {
    // To scripts, an assertion is a line of the log like any other.
    picojson::array json{value(event.kind == "assertion" ? "log" : event.kind), value(event.text)};
    for (const engine::JavaArgument& argument : event.arguments) {
        const int* number = std::get_if<int>(&argument);
        json.push_back(number ? value(double(*number)) : value(std::get<std::string>(argument)));
    }
    return value(std::move(json));
}

}  // namespace

std::string Console::report(picojson::object extras) {
    picojson::array events;
    // The counter outlives the call, so an event is reported once. With 5 told and 8 recorded,
    // this adds the last 3 and leaves the counter at 8.
    for (const auto& all = _driver.recorder().events(); _eventsReported < all.size(); ++_eventsReported) {
        events.push_back(toJson(all[_eventsReported]));
    }
    // These four keys replace extras of the same name, so a command must choose others.
    extras["scene"] = value(classNameOf(*_driver.scene()));
    extras["frame"] = value(double(_driver.frame()));
    extras["objects"] = value(double(engine::Ref::liveCount()));
    extras["events"] = value(std::move(events));
    return toLine(std::move(extras));
}

// When the command throws, report is not reached and the counter stays put, so events recorded
// meanwhile come with the next good answer. Refused is a runtime_error and is caught here;
// exceptions of other families pass through.
std::string Console::run(std::string_view line) {
    try {
        return report(carryOut(_driver, trimmed(line)));
    } catch (const std::runtime_error& error) {
        return toLine({{"error", value(error.what())}});
    }
}

std::string Console::help() {
    std::string text;
    for (const Command& command : kCommands) text += "  " + usageOf(command) + '\n';
    return text;
}

}  // namespace drive
