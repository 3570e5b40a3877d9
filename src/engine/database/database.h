#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}

    /// The file's content is at fault, rather than the disk or the access to it.
    bool damaged;
};

/// A prepared statement. Values reach it through bound parameters alone.
class Statement {
public:
    /// Starts over with these values for the "?" marks. Texts may hold any bytes.
    template <class... Values>
    Statement& Bind(const Values&... values) {
        Reset();
        [[maybe_unused]] int index = 0;
        (BindOne(++index, values), ...);
        return *this;
    }

    /// Runs up to the next row; false when there is none.
    bool Step();
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;

    explicit Statement(sqlite3_stmt* statement);
    void Reset();
    void BindOne(int index, std::int64_t value);
    void BindOne(int index, std::string_view value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

/// A connection to an SQLite file, for one thread at a time. Every failure is a DatabaseError; a transaction that is
/// still open at destruction is rolled back.
class Database {
public:
    enum class IfMissing { Fail, Create };

    Database(const std::filesystem::path& file, IfMissing ifMissing);

    /// Whether SQLite opened the file for reading alone, as it does when the file or its header forbids writing.
    bool ReadOnly() const;

    /// Runs one or more statements that take no values.
    void Run(const std::string& sql);

    template <class... Values>
    Statement Query(std::string_view sql, const Values&... values) {
        Statement statement = Prepare(sql);
        statement.Bind(values...);
        return statement;
    }

private:
    Statement Prepare(std::string_view sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace engine
