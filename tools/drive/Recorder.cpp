/*
 * Keeps one list of what the game logs, calls in Java and plays. Log lines arrive through a
 * handler installed for the recorder's lifetime, the others through the platform interfaces.
 * Sounds pass a check for their file first, and only those that have one become events.
 */
#include "tools/drive/Recorder.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace drive {
namespace {

const char* nameOf(engine::LogKind kind) {
    switch (kind) {
        case engine::LogKind::Missing: return "missing";
        case engine::LogKind::Assertion: return "assertion";
        case engine::LogKind::Message: break;
    }
    return "log";
}

}  // namespace

// Gives, for example, "java: foo [3] [x]".
std::ostream& operator<<(std::ostream& out, const Event& event) {
    out << event.kind << ": " << event.text;
    for (const auto& argument : event.arguments) {
        std::visit([&](const auto& value) { out << " [" << value << ']'; }, argument);
    }
    return out;
}

Recorder::Recorder() {
    // The handler holds this object's address, so the object must stay in place, and the
    // destructor has to remove the handler.
    engine::setLogHandler([this](engine::LogKind kind, const std::string& text) {
        _events.push_back({nameOf(kind), text});
    });
}

Recorder::~Recorder() {
    engine::setLogHandler({});
}

int Recorder::callStatic(const engine::JavaCall& call) {
    _events.push_back({"java", call.method, {call.arguments.begin(), call.arguments.end()}});
    // A method without a set result gets an entry of 0 here.
    return _javaResults[call.method];
}

void Recorder::playMusic(const std::string& file, bool /*loop*/) {
    // Comes before the check, so a missing file leaves silence, not the previous piece.
    stopMusic();
    if (!isPlayable(file)) return;
    _events.push_back({"music", file});
    _music = file;
    _isMusicPaused = false;
}

void Recorder::playEffect(const std::string& file) {
    if (isPlayable(file)) _events.push_back({"effect", file});
}

bool Recorder::isPlayable(const std::string& file) {
    // The disk is asked once per file and the answer kept, so a file added later still counts as
    // missing. The report is repeated on each request.
    const auto [entry, isNew] = _soundExists.try_emplace(file);
    if (isNew) entry->second = engine::files::exists(engine::files::fullPath(file));
    if (!entry->second) engine::reportMissing(file);
    return entry->second;
}

}  // namespace drive
