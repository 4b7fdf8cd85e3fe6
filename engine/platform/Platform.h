#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "engine/audio/Audio.h"

namespace engine {

using JavaArgument = std::variant<int, std::string>;

/// A call of a static Java method.
struct JavaCall {
    std::string className;  ///< With slashes, as JNI writes it.
    std::string method;
    std::string signature;
    std::span<const JavaArgument> arguments;
};

/// The app's Java side, or whatever stands in for it.
class JavaSide {
public:
    virtual ~JavaSide() = default;
    /// The method's int or boolean result; 0 when it has none, is missing or throws.
    virtual int callStatic(const JavaCall& call) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    /// Calendar time: microseconds since 1970.
    virtual std::int64_t wallMicroseconds() const = 0;
    /// Seconds since some fixed moment; it never steps back, so frames are timed by it.
    virtual double steadySeconds() const = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t next() = 0;
};

/// All that differs from host to host. A host replaces what it needs to before the launch; what it leaves alone is the
/// system's clock and random source, silence, and a Java side with no methods.
struct Platform {
    std::shared_ptr<JavaSide> java;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<RandomSource> random;
    std::string language = "en";  ///< The device's language, as a two-letter code.
};

Platform& platform();

}  // namespace engine
