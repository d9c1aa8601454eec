#include "tests/table/support/faulty_files.h"
#include "tests/table/support/people.h"

#include <cstdio>
#include <iostream>
#include <thread>

// Another workstation, for the engine's tests. It tells what it has done on its standard output, a line at a time.
//
//     DIRECTORY hold RECORD          holds that row until a file named "release" appears, then dies holding it
//     DIRECTORY register COUNT DIE   appends that many people under the counter; dies at its DIE-th write, unless 0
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
        else
            quorvane::table::registerPeople(arguments[0], std::stoi(arguments.at(2)), std::stoi(arguments.at(3)));
    } catch (const std::exception& failure) {
        std::cout << failure.what() << std::endl;
        return EXIT_FAILURE;
    }
}
