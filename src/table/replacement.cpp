#include "table/replacement.h"

#include "table/file_names.h"
#include "table/storage/opening.h"
#include "table/storage/staging.h"

namespace quorvane::table {
namespace fs = std::filesystem;

struct Replacement::State {
    struct Taken {
        /// One of these two holds the table, unless it is missing.
        std::optional<Table> present;
        std::unique_ptr<File> unreadable;
        std::optional<Table> fresh;
    };

    State(FileSystem& system, const fs::path& path)
        : files(system), directory(resolveCase(path)), staging(files, directory) {}

    Taken& taken(const Schema& schema) {
        const auto found = tables.find(schema.file());
        if (found == tables.end())
            throw std::logic_error(schema.name() + " has not been taken");
        return found->second;
    }

    FileSystem& files;
    fs::path directory;
    Staging staging;
    std::map<fs::path, Taken> tables;
};

Replacement::Replacement(const fs::path& directory, FileSystem& files)
    : state_(std::make_unique<State>(files, directory)) {}

Replacement::~Replacement() = default;

void Replacement::tidy(const fs::path& directory, FileSystem& files) {
    Staging::tidy(files, resolveCase(directory));
}

bool Replacement::take(const Schema& schema) {
    if (state_->tables.contains(schema.file()))
        return true;
    const Location location{state_->directory, schema.file()};
    State::Taken taken;
    try {
        // Without the declaration, which would have an index built only to be thrown away.
        auto store = openStore(state_->files, location, LockMode::Exclusive, nullptr);
        if (!store)
            return false;
        taken.present = Table(std::move(store));
    } catch (const Error& error) {
        if (error.kind() == Error::Kind::Damaged || error.kind() == Error::Kind::Mismatch) {
            taken.unreadable = claim(state_->files, location, LockMode::Exclusive);
            if (!taken.unreadable)
                return false;
        } else if (error.kind() != Error::Kind::Missing) {
            throw;
        }
    }
    state_->tables.emplace(schema.file(), std::move(taken));
    return true;
}

const Table* Replacement::present(const Schema& schema) {
    const std::optional<Table>& table = state_->taken(schema).present;
    return table && table->layout() == schema ? &*table : nullptr;
}

Table& Replacement::fresh(const Schema& schema) {
    std::optional<Table>& table = state_->taken(schema).fresh;
    if (!table)
        table = Table::create(state_->staging.tables(), schema, state_->files);
    return *table;
}

void Replacement::commit() {
    for (auto& [file, taken] : state_->tables) {
        if (!taken.fresh)
            continue;
        taken.fresh.reset();
        // A journal that is still here is of a table too damaged to be mended, and must never meet the new one.
        state_->files.remove(Journal::pathFor(resolveCase(state_->directory / file)));
    }
    state_->staging.markComplete();
    state_->tables.clear(); // not every system replaces a file that is open; the mark keeps others out meanwhile
    state_->staging.moveIntoPlace();
}

} // namespace quorvane::table
