/*
 * Holds the process's one Platform and fills it with defaults on first use. platform() returns a
 * reference, so a service that a host replaces there is what later callers get.
 */
#include "engine/platform/Platform.h"

#include <chrono>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

class AbsentJavaSide final : public JavaSide {
public:
    int callStatic(const JavaCall& call) override {
        log("No Java side to call %s on", call.method);
        return 0;
    }
};

class SystemClock final : public Clock {
public:
    std::int64_t wallMicroseconds() const override {
        // Dividing one duration by another gives a plain whole number.
        return std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
    }
    double steadySeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

class SystemRandomSource final : public RandomSource {
public:
    std::uint32_t next() override { return arc4random(); }
};

}  // namespace

Platform& platform() {
    // Never deleted, so it still works for code that runs while the process exits.
    static auto& instance = *new Platform{std::make_shared<AbsentJavaSide>(), std::make_shared<Audio>(),
                                          std::make_shared<SystemClock>(), std::make_shared<SystemRandomSource>()};
    return instance;
}

}  // namespace engine
