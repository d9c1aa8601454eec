#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane::table {

/// A failure of a file. what() is a sentence for the clerk, in Spanish and UTF-8, that names the file.
class Error : public std::runtime_error {
public:
    enum class Kind {
        Missing,    ///< no such file
        InUse,      ///< another handle holds it, and did not let go in time
        Damaged,    ///< cut short or garbled
        Mismatch,   ///< sound, but not what was asked for: other columns, no such tag
        DoesNotFit, ///< a value that its column cannot hold
        Full,       ///< the disk is full, or the file would pass 2 GiB
        Io,         ///< whatever else the system refused
    };

    /// `detail` continues the sentence: lower case, UTF-8, no full stop.
    Error(Kind kind, const std::filesystem::path& file, std::string_view detail = {});

    Kind kind() const { return kind_; }
    const std::filesystem::path& file() const { return file_; }

private:
    Kind kind_;
    std::filesystem::path file_;
};

} // namespace quorvane::table
