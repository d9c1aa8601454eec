/*
 * Reads the command line and runs the named benchmarks in the order given, or fills an
 * installation with records. Wrong usage exits with 2 and an exception with 1, its message on the
 * standard error.
 */
#include "bench/harness/bench.h"
#include "bench/harness/installation.h"
#include "table/file.h"

#include <QApplication>
#include <QTemporaryDir>

#include <iostream>
#include <span>

namespace quorvane::bench {
namespace {

int usage() {
    std::cerr << "usage: quorvane-bench [--rows N] NAME...\n       quorvane-bench fill DIR ROWS\nnames:";
    for (const auto& [name, function] : Benchmark::all())
        std::cerr << ' ' << name;
    std::cerr << "\nThe files go under TMPDIR, which should be on a real disk.\n";
    return 2;
}

int run(std::span<const std::string> arguments) {
    // Taken as the command only with exactly two arguments after it; otherwise `fill` is looked up
    // as a benchmark's name.
    if (arguments.size() == 3 && arguments[0] == "fill") {
        fill(arguments[1], std::stoul(arguments[2]));
        return 0;
    }
    std::size_t rows = 1'000'000;
    if (arguments.size() >= 2 && arguments[0] == "--rows") {
        rows = std::stoul(arguments[1]);
        arguments = arguments.subspan(2);
    }
    const auto known = [](const std::string& name) { return Benchmark::all().contains(name); };
    // The names are all checked before the first benchmark starts, so a misspelt last one does not
    // cost a long run.
    if (arguments.empty() || !std::ranges::all_of(arguments, known))
        return usage();

    for (const std::string& name : arguments) {
        // A new directory for each name, removed at the end of the turn, so no benchmark finds the
        // files of another.
        const QTemporaryDir directory;
        if (!directory.isValid())
            throw std::runtime_error(directory.errorString().toStdString());
        Benchmark::all().at(name)(Bench(directory.path().toStdString(), rows));
    }
    return 0;
}

} // namespace
} // namespace quorvane::bench

int main(int argc, char** argv) {
    quorvane::table::keepFromOtherLogins(); // `fill` works on an office's own installation
    // Has to be set before QApplication is made, which picks its platform then. Offscreen needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    try {
        return quorvane::bench::run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
