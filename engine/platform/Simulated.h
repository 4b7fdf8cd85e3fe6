#pragma once

#include <random>

#include "engine/platform/Platform.h"

namespace engine {

/// A clock that moves only when told to, for runs that must repeat exactly.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t unixSeconds = 0) : _startMicroseconds(unixSeconds * 1'000'000) {}

    void advance(double seconds) { _elapsed += seconds; }

    std::int64_t wallMicroseconds() const override {
        return _startMicroseconds + static_cast<std::int64_t>(_elapsed * 1e6);
    }
    double steadySeconds() const override { return _elapsed; }

private:
    std::int64_t _startMicroseconds;
    double _elapsed = 0;
};

/// The same numbers for the same seed, on every machine.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed) : _generator(seed) {}

    std::uint32_t next() override { return static_cast<std::uint32_t>(_generator()); }

private:
    std::mt19937 _generator;
};

}  // namespace engine
