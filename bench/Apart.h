#pragma once

// The game launches once a process and GL does not survive a fork, so the benchmark program itself touches neither:
// every measurement runs in a child process and sends its figures back.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

namespace bench {

struct Figures {
    double seconds = 0;  ///< For the Time column.
    std::map<std::string, double> counters{};
};

/// Registers a benchmark that runs `measure` in a new process, so many times, and reports the means. An exception or a
/// crash there is reported as the benchmark's error.
benchmark::internal::Benchmark* addApart(const char* name, Figures (*measure)(), int runs = 1);

/// The seconds that the work takes by the wall clock.
template <class Work>
double timeOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
