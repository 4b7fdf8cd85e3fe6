#pragma once

#include <cstdint>
#include <iterator>
#include <random>

/// The monkey's luck, apart from the game's. The standard distributions are avoided, since each library rolls its own
/// and a seed must tell the same story everywhere.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _generator(seed) {}

    /// From 0 up to, but not including, the bound.
    int below(std::size_t bound) { return static_cast<int>(_generator() % bound); }
    bool oneIn(int chances) { return below(chances) == 0; }
    float between(float least, float most) { return least + (most - least) * static_cast<float>(below(1001)) / 1000; }

    /// There must be something to pick.
    template <class Range>
    auto pick(const Range& choices) {
        return *std::next(std::begin(choices), below(std::size(choices)));
    }

private:
    std::mt19937 _generator;
};
