#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace quorvane::bench {

/// One side of a comparison.
struct Side {
    /// Not timed: puts things as each run must find them.
    std::function<void()> prepare;
    std::function<void()> run;
    /// Not timed: a figure of what the run did, such as a count or a checksum. If both sides give one, they must agree.
    std::function<std::uint64_t()> result;
};

/// What a benchmark is given to work with.
class Bench {
public:
    Bench(std::filesystem::path directory, std::size_t rows) : directory_(std::move(directory)), rows_(rows) {}

    /// Empty at first, and removed when the benchmark is over.
    const std::filesystem::path& directory() const { return directory_; }
    /// The size of a register: 1,000,000, unless --rows asks for a quicker run. Scale other sizes by it.
    std::size_t rows() const { return rows_; }

    /// Runs the two sides by turns, and prints `name ours_seconds yardstick_seconds ratio` of the medians. Our side's
    /// peak memory, that of the whole process, goes to the standard error.
    void compare(const std::string& name, const Side& ours, const Side& yardstick, int runs = 5) const;

private:
    std::filesystem::path directory_;
    std::size_t rows_;
};

/// Gives a benchmark its name on the command line. In the file that has the function:
///
///     const Benchmark scanning("scan", scan);
struct Benchmark {
    using Function = void (*)(const Bench&);
    Benchmark(const std::string& name, Function function) { all().emplace(name, function); }

    static std::map<std::string, Function>& all();
};

/// The yardstick that reads a file from end to end and looks at nothing.
Side plainRead(const std::filesystem::path& file);

} // namespace quorvane::bench
