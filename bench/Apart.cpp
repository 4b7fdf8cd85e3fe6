/*
 * Runs each measurement in a forked process of its own and reports its figures to the benchmark
 * library. The child writes the seconds and then the counters as text into a pipe. The parent
 * reads them, waits for the child and accepts the figures only if it ended well.
 */
#include "bench/Apart.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace bench {
namespace {

[[noreturn]] void runChild(Figures (*measure)(), int pipeEnd) {
    try {
        const Figures figures = measure();
        // Hexadecimal floats carry the exact value through the text.
        dprintf(pipeEnd, "%a\n", figures.seconds);
        for (const auto& [name, value] : figures.counters) dprintf(pipeEnd, "%s %a\n", name.c_str(), value);
        // Unlike exit, this does not flush output buffers copied from the parent or run its exit
        // handlers.
        _exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        _exit(EXIT_FAILURE);
    }
}

std::optional<Figures> runApart(Figures (*measure)()) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) runChild(measure, ends[1]);
    // While the parent holds a writing end, its reading would never meet the end of the pipe.
    close(ends[1]);

    Figures figures;
    bool isAnswered = false;
    if (std::FILE* answer = fdopen(ends[0], "r")) {
        isAnswered = std::fscanf(answer, "%la", &figures.seconds) == 1;
        char name[64];
        // A counter's name must be free of blanks and at most 63 bytes long to be read back whole.
        for (double value = 0; std::fscanf(answer, "%63s %la", name, &value) == 2;) figures.counters[name] = value;
        std::fclose(answer);
    }
    int status = 0;
    // Waiting comes after reading, since a child facing a full pipe could not finish. A failed
    // fork gives -1, which must not reach waitpid, where it means any child.
    const bool isSuccess = child > 0 && waitpid(child, &status, 0) == child && status == 0;
    return isSuccess && isAnswered ? std::optional(figures) : std::nullopt;
}

}  // namespace

benchmark::internal::Benchmark* addApart(const char* name, Figures (*measure)(), int runs) {
    const auto run = [measure](benchmark::State& state) {
        for ([[maybe_unused]] auto iteration : state) {
            const std::optional<Figures> figures = runApart(measure);
            if (!figures) {
                state.SkipWithError("The measuring process failed");
                break;
            }
            state.SetIterationTime(figures->seconds);
            for (const auto& [counter, value] : figures->counters) {
                // The values add up over the iterations, and the flag makes the library divide by
                // their number.
                state.counters[counter] = {state.counters[counter] + value, benchmark::Counter::kAvgIterations};
            }
        }
    };
    return benchmark::RegisterBenchmark(name, run)->Iterations(runs)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace bench
