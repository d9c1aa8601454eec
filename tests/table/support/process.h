#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quorvane::table {

/// Another program, whose output is read line by line. Its end is waited for.
class Process {
public:
    explicit Process(const std::vector<std::string>& command) : output_(start(commandLine(command)), pclose) {}

    /// Nothing once the program has ended.
    std::optional<std::string> readLine() {
        std::string line;
        for (int byte = std::fgetc(output_.get()); byte != '\n'; byte = std::fgetc(output_.get())) {
            if (byte == EOF)
                return std::nullopt;
            line += static_cast<char>(byte);
        }
        return line;
    }

    std::vector<std::string> readLines() {
        std::vector<std::string> lines;
        while (auto line = readLine())
            lines.push_back(std::move(*line));
        return lines;
    }

private:
    static std::string commandLine(const std::vector<std::string>& command) {
        std::string line;
        for (const std::string& word : command)
            line += '"' + word + "\" ";
#ifdef _WIN32
        line = '"' + line + '"'; // its shell takes off the outermost pair
#endif
        return line;
    }

    /// A system that is starting many programs at once may refuse one for a moment, as Wine's does when eight
    /// workstations start together; one that it still refuses fails the test, and is never read as if it had run.
    static std::FILE* start(const std::string& line) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (std::FILE* output = popen(line.c_str(), "r"))
                return output;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        throw std::runtime_error("cannot start " + line);
    }

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output_;
};

} // namespace quorvane::table
