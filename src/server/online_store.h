#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

/// A value bound to a "?" of a statement.
using SqlValue = std::variant<std::int64_t, std::string>;

/// One row of a result, its columns as text; NULL reads as empty text.
struct SqlRow {
    std::vector<std::string> columns;

    const std::string& Text(std::size_t column) const { return columns.at(column); }
    std::int64_t Integer(std::size_t column) const;
};

/// One statement and its values, for `OnlineTransaction::RunTogether`.
struct SqlStatement {
    std::string_view sql;
    std::vector<SqlValue> values;
};

/// One transaction on a connection of its own. Statements are prepared once per connection and kept.
///
/// The statements are written once for both databases: "?" marks each parameter, and the tokens below stand for what
/// the two spell differently.
class OnlineTransaction {
public:
    virtual ~OnlineTransaction() = default;

    /// Runs one statement and returns its rows. A statement may hold `{lock}` at the end of a SELECT, which keeps the
    /// rows it read from other writers until the commit.
    virtual std::vector<SqlRow> Run(std::string_view sql, std::initializer_list<SqlValue> values = {}) = 0;
    /// Runs the statements one after another and returns the rows of each. On a database server they travel
    /// together, in one round trip, so none may need what an earlier one answers but through the database.
    virtual std::vector<std::vector<SqlRow>> RunTogether(const std::vector<SqlStatement>& statements) = 0;
    /// The first row, if any.
    std::optional<SqlRow> First(std::string_view sql, std::initializer_list<SqlValue> values = {});
    /// Once this returns, the writes outlive a kill of the server. Without it they are undone.
    virtual void Commit() = 0;
    /// Runs the statements as `RunTogether` does and commits, on a database server in the same round trip. If one
    /// fails, nothing of the transaction is kept and the error reaches the caller. A `Commit` after it does nothing.
    virtual std::vector<std::vector<SqlRow>> CommitWith(const std::vector<SqlStatement>& statements);
    /// Whether the transaction may change rows.
    virtual bool Writes() const = 0;
};

/// Where the online accounts live: SQLite in the data folder, or a PostgreSQL server. Safe to use from any thread.
class OnlineStore {
public:
    enum class Access {
        Read,
        Write,
        /// Reads that are each one statement, which needs no transaction around it: it sees the database as it was
        /// when it began. A database server then runs no BEGIN and no COMMIT for them.
        ReadAlone,
    };

    virtual ~OnlineStore() = default;

    /// Waits for a free connection. A Write transaction may change rows; a Read or ReadAlone one must not.
    virtual std::unique_ptr<OnlineTransaction> Begin(Access access) = 0;
    /// Runs `work` in a write transaction of its own, which is committed when `work` returns and undone when it
    /// throws; the throw reaches the caller. Returns once the writes are committed. `work` must not commit itself,
    /// but may end with `CommitWith`, which spares the commit a round trip of its own.
    /// Where many write at once it costs less than `Begin`: SQLite runs the work of writers that queue together one
    /// after another on one thread.
    virtual void Write(const std::function<void(OnlineTransaction&)>& work);
    /// Runs "CREATE TABLE IF NOT EXISTS" statements; `{id}` stands for an integer key that numbers new rows.
    virtual void Declare(std::string_view tables) = 0;
    /// "sqlite" or "postgresql".
    virtual std::string_view Kind() const = 0;
};

/// `database` empty: SQLite in `folder`; "postgresql://...": that server. Throws, with a message for the operator, if
/// the database cannot be reached.
std::unique_ptr<OnlineStore> OpenOnlineStore(const std::string& database, const std::filesystem::path& folder);

std::unique_ptr<OnlineStore> OpenSqliteStore(const std::filesystem::path& file);
std::unique_ptr<OnlineStore> OpenPostgresStore(const std::string& address);

/// Replaces the tokens of a statement for one database.
std::string Dialect(std::string_view sql, std::string_view lock, std::string_view id);

}  // namespace server
