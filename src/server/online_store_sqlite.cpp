#include <fmt/format.h>
#include <sqlite3.h>

#include <map>
#include <stdexcept>

#include "server/connection_pool.h"
#include "server/online_store.h"

namespace server {
namespace {

/// Readers each take one; SQLite lets them read beside the writer.
constexpr int kReaders = 32;
constexpr int kBusyMilliseconds = 10'000;

[[noreturn]] void Fail(sqlite3* connection, std::string_view what) {
    throw std::runtime_error(fmt::format("SQLite failed to {}: {}", what, sqlite3_errmsg(connection)));
}

/// A connection with the statements it has prepared, for one transaction at a time.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            const std::string message = connection ? sqlite3_errmsg(connection) : "out of memory";
            sqlite3_close(connection);
            throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), message));
        }
        sqlite3_busy_timeout(connection, kBusyMilliseconds);
        Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    }
    Connection(const Connection&) = delete;
    ~Connection() {
        for (auto& [sql, statement] : prepared) sqlite3_finalize(statement);
        sqlite3_close(connection);
    }

    void Exec(const std::string& sql) {
        if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(connection, "run");
    }

    std::vector<SqlRow> Run(std::string_view sql, std::initializer_list<SqlValue> values) {
        sqlite3_stmt* statement = Prepared(sql);
        int index = 0;
        for (const SqlValue& value : values) {
            ++index;
            const int bound =
                std::holds_alternative<std::int64_t>(value)
                    ? sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value))
                    : sqlite3_bind_text(statement, index, std::get<std::string>(value).data(),
                                        static_cast<int>(std::get<std::string>(value).size()), SQLITE_TRANSIENT);
            if (bound != SQLITE_OK) Fail(connection, "bind a value");
        }
        std::vector<SqlRow> rows;
        for (;;) {
            const int stepped = sqlite3_step(statement);
            if (stepped == SQLITE_DONE) break;
            if (stepped != SQLITE_ROW) {
                sqlite3_reset(statement);
                Fail(connection, "run a statement");
            }
            SqlRow& row = rows.emplace_back();
            const int columns = sqlite3_column_count(statement);
            for (int c = 0; c < columns; ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                row.columns.emplace_back(text ? std::string(text, sqlite3_column_bytes(statement, c)) : std::string());
            }
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rows;
    }

private:
    sqlite3_stmt* Prepared(std::string_view sql) {
        const auto found = prepared.find(sql);
        if (found != prepared.end()) return found->second;
        const std::string text = Dialect(sql, "", "INTEGER PRIMARY KEY AUTOINCREMENT");
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(connection, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
            SQLITE_OK)
            Fail(connection, "prepare a statement");
        prepared.emplace(std::string(sql), statement);
        return statement;
    }

    sqlite3* connection = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> prepared;
};

class SqliteStore final : public OnlineStore {
public:
    explicit SqliteStore(const std::filesystem::path& file)
        : writer(1, [file] { return std::make_unique<Connection>(file); }),
          readers(kReaders, [file] { return std::make_unique<Connection>(file); }) {}

    std::unique_ptr<OnlineTransaction> Begin(Access access) override {
        // SQLite has one writer at a time, and so has this store: writers queue for its one connection, never meet
        // SQLite's own sleeping retries and never wait for a reader's.
        if (access == Access::Write)
            return std::make_unique<PooledTransaction<Connection>>(writer, true, "BEGIN IMMEDIATE");
        return std::make_unique<PooledTransaction<Connection>>(readers, false, "BEGIN");
    }
    void Declare(std::string_view tables) override {
        std::unique_ptr<Connection> connection = writer.Take();
        connection->Exec(Dialect(tables, "", "INTEGER PRIMARY KEY AUTOINCREMENT"));
        writer.Give(std::move(connection));
    }
    std::string_view Kind() const override { return "sqlite"; }

private:
    ConnectionPool<Connection> writer;
    ConnectionPool<Connection> readers;
};

}  // namespace

std::unique_ptr<OnlineStore> OpenSqliteStore(const std::filesystem::path& file) {
    return std::make_unique<SqliteStore>(file);
}

}  // namespace server
