#include "tests/table/support/faulty_files.h"
#include "tests/table/support/people.h"

#include <cstdio>
#include <iostream>
#include <thread>
#include <utility>

// Another workstation, for the engine's tests. It tells what it has done on its standard output, a line at a time.
//
//     DIRECTORY hold RECORD          holds that row until a file named "release" appears, then dies holding it
//     DIRECTORY register COUNT DIE   appends that many people under the counter; dies at its DIE-th write, unless 0
//     DIRECTORY together             commits a person to "personas" and one to "bitacora" together, stopping once the
//                                    group's file is made, before the first journal, until a file named "release"
//                                    appears
namespace quorvane::table {
namespace {

void hold(const std::filesystem::path& directory, RecordNumber record) {
    const auto lock = Table::open(directory, people).lock(record);
    std::cout << (lock ? "held" : "refused") << std::endl;
    while (lock && std::filesystem::exists(directory) && !std::filesystem::exists(directory / "release"))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::_Exit(EXIT_SUCCESS);
}

int takeNumber(Table& numbers) {
    int number = 0;
    const auto raise = [&](Row& row) {
        number = static_cast<int>(row.integer(counter.next));
        row.set(counter.next, number + 1);
    };
    while (!numbers.update(1, raise)) {
    }
    return number;
}

/// The system's files, but the first journal made after a group's file waits for the release.
class PausingFiles final : public FileSystem {
public:
    explicit PausingFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

    std::unique_ptr<File> open(const std::filesystem::path& path, IfMissing ifMissing) override {
        if (ifMissing == IfMissing::Create && path.extension() == ".grp")
            grouped_ = true;
        if (ifMissing == IfMissing::Create && path.extension() == ".jnl" && std::exchange(grouped_, false)) {
            std::cout << "grouped" << std::endl;
            while (std::filesystem::exists(directory_) && !std::filesystem::exists(directory_ / "release"))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return systemFiles().open(path, ifMissing);
    }
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        systemFiles().rename(from, to);
    }
    void remove(const std::filesystem::path& path) override { systemFiles().remove(path); }
    void syncDirectory(const std::filesystem::path& directory) override { systemFiles().syncDirectory(directory); }
    std::uint64_t available(const std::filesystem::path& directory) override {
        return systemFiles().available(directory);
    }
    bool sameDisk(const std::filesystem::path& one, const std::filesystem::path& other) override {
        return systemFiles().sameDisk(one, other);
    }

private:
    std::filesystem::path directory_;
    bool grouped_ = false;
};

void commitBoth(const std::filesystem::path& directory) {
    PausingFiles files(directory);
    Table table = Table::open(directory, people, files), log = Table::open(directory, People("bitacora"), files);
    Batch rows = table.batch(), logged = log.batch();
    rows.append(person(600, "JUNTOS"));
    logged.append(person(601, "BITACORA"));
    commitTogether({rows, logged});
    std::cout << "committed" << std::endl;
}

void registerPeople(const std::filesystem::path& directory, int count, int fatalWrite) {
    FaultyFiles faulty;
    faulty.plan(FaultyFiles::Fault::Exit, fatalWrite);
    FileSystem& files = fatalWrite > 0 ? faulty : systemFiles();
    Table numbers = Table::open(directory, counter, files);
    Table table = Table::open(directory, people, files);
    for (int i = 0; i < count; ++i) {
        const int number = takeNumber(numbers);
        table.append(person(number, "APELLIDO " + std::to_string(number % 7)));
        std::cout << number << std::endl;
    }
}

} // namespace
} // namespace quorvane::table

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.at(1) == "hold")
            quorvane::table::hold(arguments[0], std::stoi(arguments.at(2)));
        else if (arguments.at(1) == "together")
            quorvane::table::commitBoth(arguments[0]);
        else
            quorvane::table::registerPeople(arguments[0], std::stoi(arguments.at(2)), std::stoi(arguments.at(3)));
    } catch (const std::exception& failure) {
        std::cout << failure.what() << std::endl;
        return EXIT_FAILURE;
    }
}
