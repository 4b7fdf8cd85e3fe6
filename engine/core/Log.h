#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace engine {

enum class LogKind {
    Message,
    Missing,    ///< The text is the name of a frame, glyph, sound or file that does not exist.
    Assertion,  ///< The program met a case it has no answer for, and carried on.
};

using LogHandler = std::function<void(LogKind, const std::string&)>;

/// Sends the log somewhere other than standard error; an empty handler sends it back. Calls never overlap.
void setLogHandler(LogHandler handler);

/// Writes a line to standard error, as the log does when it has no handler.
void printLogLine(LogKind kind, const std::string& text);

/// Any thread may log.
void writeLog(LogKind kind, const std::string& text);

template <class... Args>
void log(std::string_view pattern, const Args&... args) {
    writeLog(LogKind::Message, format(pattern, args...));
}

/// Logs that something by this name was asked for and does not exist, once for each name.
void reportMissing(std::string_view name);

/// Logs the message and the caller's place. It never stops the program.
void assertionFailed(std::string_view message, const char* file = __builtin_FILE(),
                     const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());

}  // namespace engine
