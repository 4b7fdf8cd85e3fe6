#pragma once

#include <exception>

#include "engine/core/Log.h"

namespace jni {

/// Runs an entry point's work. An exception that unwound into the Java machine would end the app, so it is logged.
template <class Work>
void guarded(const Work& work, const char* entryPoint = __builtin_FUNCTION()) noexcept {
    try {
        work();
    } catch (const std::exception& error) {
        engine::log("%s failed: %s", entryPoint, error.what());
    } catch (...) {
        engine::log("%s failed", entryPoint);
    }
}

}  // namespace jni
