#pragma once

#include "table/table.h"

struct sqlite3;
struct sqlite3_stmt;

/// Just enough of SQLite to serve as a yardstick. Failures throw std::runtime_error.
namespace quorvane::bench {

class Statement {
public:
    /// Parameters count from 1. A text must stay where it is until the statement has run.
    Statement& bind(int parameter, std::string_view text);
    Statement& bind(int parameter, std::int64_t number);
    /// Every cell, in order: numbers as numbers, the rest as stored but for trailing blanks.
    Statement& bind(const table::RowView& row);

    /// False when there are no more rows; the statement is then ready to run again.
    bool step();
    /// Makes it ready to run again without taking the remaining rows.
    void reset();
    /// Columns count from 0.
    std::string_view text(int column) const;
    std::int64_t integer(int column) const;

private:
    friend class Sqlite;
    explicit Statement(sqlite3_stmt* statement);

    std::shared_ptr<sqlite3_stmt> statement_;
};

/// As durable as our tables: rollback journal, synchronous=FULL.
class Sqlite {
public:
    explicit Sqlite(const std::filesystem::path& file);

    void execute(const std::string& sql);
    Statement prepare(const std::string& sql);
    /// The first value of a query's first row.
    std::int64_t integer(const std::string& sql);

    /// Makes a table of that name with the same columns, and the rows that are not deleted.
    void load(const std::string& name, const table::Table& source);
    /// The same indexes as these tags, each named `name_TAG`. A joined key becomes an index of several columns.
    void createIndexes(const std::string& name, const std::vector<table::Tag>& tags);
    /// "insert into name values (?, ...)", for Statement::bind(row).
    static std::string insertInto(const std::string& name, const table::Layout& layout);

private:
    std::shared_ptr<sqlite3> connection_;
};

} // namespace quorvane::bench
