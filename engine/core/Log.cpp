/*
 * Passes messages, missing names and assertions through writeLog to the handler or to standard
 * error. One mutex guards the handler and the names already reported. It is recursive because
 * reportMissing holds it while calling writeLog, and a handler may itself log.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    LogHandler handler;
    std::set<std::string, std::less<>> reportedMissing;
};

LogState& state() {
    // Never destroyed, so destructors that run at exit can still log.
    static auto& instance = *new LogState;
    return instance;
}

}  // namespace

void setLogHandler(LogHandler handler) {
    const std::lock_guard lock(state().mutex);
    state().handler = std::move(handler);
}

void printLogLine(LogKind kind, const std::string& text) {
    const char* prefix = kind == LogKind::Missing ? "Missing: " : kind == LogKind::Assertion ? "Assertion: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}

void writeLog(LogKind kind, const std::string& text) {
    const std::lock_guard lock(state().mutex);
    if (state().handler) {
        state().handler(kind, text);
    } else {
        printLogLine(kind, text);
    }
}

void reportMissing(std::string_view name) {
    const std::lock_guard lock(state().mutex);
    if (state().reportedMissing.contains(name)) return;
    // The name is stored before the handler runs, so a handler that reports it again returns
    // above.
    writeLog(LogKind::Missing, *state().reportedMissing.emplace(name).first);
}

void assertionFailed(std::string_view message, const char* file, const char* function, int line) {
    const std::string_view path = file;
    writeLog(LogKind::Assertion, std::string(message));
    // Drops the extension: "a/b.cpp" is logged as "a/b".
    log("%s function:%s line:%d", path.substr(0, path.rfind('.')), function, line);
}

}  // namespace engine
