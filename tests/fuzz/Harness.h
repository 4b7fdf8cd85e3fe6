#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace fuzz {

/// The bytes that the fuzzer hands over, as the text or file that a reader takes.
inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Keeps the log quiet, since nearly every input is refused by name, but stops at an assertion: a reader that meets a
/// case it has no answer for has a fault, even though the game would carry on.
inline void quietLog() {
    engine::setLogHandler([](engine::LogKind kind, const std::string& text) {
        if (kind != engine::LogKind::Assertion) return;
        engine::printLogLine(kind, text);
        std::abort();
    });
}

/// Sets the engine up as the game does, with the baked assets (or those in $BRONTELS_ASSETS) for the pictures that a
/// fuzzed file names.
inline void useBakedAssets() {
    const char* assets = std::getenv("BRONTELS_ASSETS");
    engine::files::setAssetFolder(assets ? assets : BRONTELS_ASSETS);
    engine::files::setResolutionOrder({"hd"});
    engine::Director::instance().setContentScaleFactor(2);
}

/// True when a name in the text could lead outside the assets, to anything on the machine: a device that never ends.
inline bool namesAFileOutside(std::string_view text) {
    return text.find("=/") != text.npos || text.find("=\"/") != text.npos || text.find("..") != text.npos;
}

/// How a fuzzer whose files name pictures begins.
inline int startOnBakedAssets() {
    quietLog();
    useBakedAssets();
    return 0;
}

/// Lets go of what one input made, as the end of a frame does.
inline void endFrame() {
    engine::drainAutoreleasePool();
}

}  // namespace fuzz
