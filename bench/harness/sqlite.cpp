/*
 * Wraps the SQLite calls that the benchmarks use as a yardstick. Sqlite opens a file and copies
 * tables and indexes into it; the statements it prepares are bound, stepped and read through
 * Statement. Column lists come from the table's own layout, and load relies on Statement::bind
 * taking a row's cells in that same order. Shared pointers release the handles when the last copy
 * goes.
 */
#include "bench/harness/sqlite.h"

#include <sqlite3.h>

namespace quorvane::bench {
namespace {

// SQLITE_ROW and SQLITE_DONE are ordinary outcomes of a step, so they pass, and the caller can
// tell them apart by the returned status.
int checked(int status) {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
        throw std::runtime_error(std::string("SQLite: ") + sqlite3_errstr(status));
    return status;
}

// Joins the spelled items in brackets: columns a and b with quotedName give ("a", "b").
template <typename Range, typename Spelling>
std::string listed(const Range& items, Spelling spelling) {
    std::string list;
    for (const auto& item : items)
        list += (list.empty() ? "" : ", ") + spelling(item);
    return "(" + list + ")";
}

std::string quotedName(const table::Column& column) {
    return '"' + std::string(column.name()) + '"';
}

} // namespace

Statement::Statement(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

Statement& Statement::bind(int parameter, std::string_view text) {
    // SQLite binds NULL for a null pointer, which an empty view may hold, so an empty text is
    // given a pointer of its own. SQLITE_STATIC means that SQLite does not copy the text.
    checked(sqlite3_bind_text(statement_.get(), parameter, text.empty() ? "" : text.data(),
                              static_cast<int>(text.size()), SQLITE_STATIC));
    return *this;
}

Statement& Statement::bind(int parameter, std::int64_t number) {
    checked(sqlite3_bind_int64(statement_.get(), parameter, number));
    return *this;
}

Statement& Statement::bind(const table::RowView& row) {
    for (int parameter = 1; const table::Column& column : row.layout().columns()) {
        // Numbers with decimals go as text. In a table made by load their column is declared
        // numeric, so SQLite turns them into numbers on storing.
        if (column.type() == table::Type::Number && column.decimals() == 0)
            bind(parameter++, row.integer(column));
        else
            bind(parameter++, row.text(column));
    }
    return *this;
}

bool Statement::step() {
    if (checked(sqlite3_step(statement_.get())) == SQLITE_ROW)
        return true;
    // Reached when the rows have run out. Resetting here lets callers bind and step again at once,
    // as load does for each row it inserts. An error throws before this.
    reset();
    return false;
}

void Statement::reset() {
    checked(sqlite3_reset(statement_.get()));
}

std::string_view Statement::text(int column) const {
    // The view points into SQLite's own memory, and is good until the statement is stepped or
    // reset.
    const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

Sqlite::Sqlite(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // Takes hold of the connection before the status is checked, since a failed open usually
    // leaves a handle that must be closed too. sqlite3_close_v2 puts off the closing while
    // statements remain, so a Statement may outlive its Sqlite.
    connection_.reset(connection, sqlite3_close_v2);
    checked(status);
    execute("pragma journal_mode = delete; pragma synchronous = full");
}

void Sqlite::execute(const std::string& sql) {
    if (sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(connection_.get()));
}

Statement Sqlite::prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(connection_.get()));
    return Statement(statement);
}

std::int64_t Sqlite::integer(const std::string& sql) {
    Statement query = prepare(sql);
    // Gives 0 when the query has no row.
    return query.step() ? query.integer(0) : 0;
}

void Sqlite::load(const std::string& name, const table::Table& source) {
    const auto declaration = [](const table::Column& column) {
        return quotedName(column) + (column.type() == table::Type::Number ? " numeric" : " text");
    };
    // The transaction opened here stays open until the commit below, so the rows are not made
    // durable one by one.
    execute("begin; create table " + name + listed(source.layout().columns(), declaration));
    Statement insert = prepare(insertInto(name, source.layout()));
    source.scan([&](const table::RowView& row) { insert.bind(row).step(); });
    execute("commit");
}

void Sqlite::createIndexes(const std::string& name, const std::vector<table::Tag>& tags) {
    // One text with all the statements, run as one transaction. A tag T on columns a and b of
    // deaths becomes: create index deaths_T on deaths ("a", "b").
    std::string sql = "begin; ";
    for (const table::Tag& tag : tags)
        sql.append("create index ")
            .append(name)
            .append("_")
            .append(tag.name())
            .append(" on ")
            .append(name)
            .append(listed(tag.key().parts(), [](const auto& part) { return quotedName(part.column); }))
            .append("; ");
    execute(sql + "commit");
}

std::string Sqlite::insertInto(const std::string& name, const table::Layout& layout) {
    return "insert into " + name + " values " +
           listed(layout.columns(), [](const table::Column&) { return std::string("?"); });
}

} // namespace quorvane::bench
