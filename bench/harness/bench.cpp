/*
 * Runs two sides by turns, times them and prints the medians and their ratio. Preparation and
 * results stay outside the clock, and our side's peak memory is read before the yardstick can add
 * to it. The registry of benchmarks is here too, filled by static objects before main starts.
 */
#include "bench/harness/bench.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

namespace quorvane::bench {
namespace {

double timed(const Side& side) {
    const auto start = std::chrono::steady_clock::now();
    side.run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy. It needs at least one value, and of an even number takes the upper of the
// middle two: the third of four.
double median(std::vector<double> seconds) {
    std::ranges::sort(seconds);
    return seconds[seconds.size() / 2];
}

/// So that the peak is that of the next run, not of making its data.
void forgetPeakMemory() {
    // Freed heap goes back to the system first, since the peak starts again from what the process
    // still holds. Writing 5 to clear_refs then resets VmHWM.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

long peakMegabytes() {
    std::ifstream status("/proc/self/status");
    long kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:")
            status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace

void Bench::compare(const std::string& name, const Side& ours, const Side& yardstick, int runs) const {
    std::vector<double> ourSeconds, yardstickSeconds;
    long peak = 0;
    for (int run = 0; run < runs; ++run) {
        if (ours.prepare)
            ours.prepare();
        forgetPeakMemory();
        ourSeconds.push_back(timed(ours));
        peak = std::max(peak, peakMegabytes());

        if (yardstick.prepare)
            yardstick.prepare();
        yardstickSeconds.push_back(timed(yardstick));
        // Checked in every round, so a run that goes wrong later is caught too. A side without a
        // result skips the check.
        if (ours.result && yardstick.result && ours.result() != yardstick.result())
            throw std::runtime_error(name + ": the two sides disagree");
    }
    const double our = median(ourSeconds), their = median(yardstickSeconds);
    std::printf("%s %.4f %.4f %.2f\n", name.c_str(), our, their, our / their);
    std::fflush(stdout);
    std::fprintf(stderr, "# %s: peak memory %ld MB\n", name.c_str(), peak);
}

std::map<std::string, Benchmark::Function>& Benchmark::all() {
    // Made on first use, because Benchmark objects in other source files register themselves in an
    // order that C++ leaves open.
    static std::map<std::string, Function> benchmarks;
    return benchmarks;
}

Side plainRead(const std::filesystem::path& file) {
    return {.run = [file] {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> block(128 << 10);
        while (in.read(block.data(), std::ssize(block))) {
        }
        // The last, partly filled block also ends the loop, with eof set. Without eof the file
        // could not be opened or read.
        if (!in.eof())
            throw std::runtime_error("cannot read " + file.string());
    }};
}

} // namespace quorvane::bench
