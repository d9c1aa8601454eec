#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::table {

/// Another program, whose output is read line by line. Its end is waited for.
class Process {
public:
    explicit Process(const std::vector<std::string>& command)
        : output_(popen(commandLine(command).c_str(), "r"), pclose) {}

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

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output_;
};

} // namespace quorvane::table
