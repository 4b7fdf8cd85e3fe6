/*
 * Takes over the engine's log handler and sorts entries into two lists, Missing ones apart, until
 * its destructor clears the handler.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

/// Collects the log for as long as it lives.
struct LogCapture {
    LogCapture() {
        engine::setLogHandler([this](engine::LogKind kind, const std::string& text) {
            (kind == engine::LogKind::Missing ? missing : lines).push_back(text);
        });
    }
    // The handler holds this object's address, so it must not be copied.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::setLogHandler({}); }

    std::vector<std::string> lines;
    std::vector<std::string> missing;
};
