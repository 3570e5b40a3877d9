/*
 * Holds the parts of the online store that do not depend on the database: reading numbers from
 * text columns, the default ways to run and commit work, the replacement of SQL tokens, and the
 * choice of backend.
 */
#include "server/online_store.h"

#include <charconv>
#include <stdexcept>

namespace server {

// The whole text must be a number: "12a" throws, and so does the empty text of a NULL column.
std::int64_t SqlRow::Integer(std::size_t column) const {
    const std::string& text = Text(column);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("a column that should hold a number holds something else");
    return number;
}

std::optional<SqlRow> OnlineTransaction::First(std::string_view sql, std::initializer_list<SqlValue> values) {
    std::vector<SqlRow> rows = Run(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

// If a statement throws, the commit is not reached.
std::vector<std::vector<SqlRow>> OnlineTransaction::CommitWith(const std::vector<SqlStatement>& statements) {
    std::vector<std::vector<SqlRow>> answers = RunTogether(statements);
    Commit();
    return answers;
}

// A throw from the work skips the commit and destroys the transaction, which undoes its writes.
void OnlineStore::Write(const std::function<void(OnlineTransaction&)>& work) {
    const std::unique_ptr<OnlineTransaction> transaction = Begin(Access::Write);
    work(*transaction);
    transaction->Commit();
}

// One pass from left to right; inserted text is not scanned again. With an empty lock, "SELECT
// a{lock}" becomes "SELECT a".
std::string Dialect(std::string_view sql, std::string_view lock, std::string_view id) {
    std::string out;
    out.reserve(sql.size());
    for (std::size_t i = 0; i < sql.size();) {
        if (sql.substr(i).starts_with("{lock}")) {
            out += lock;
            i += 6;
        } else if (sql.substr(i).starts_with("{id}")) {
            out += id;
            i += 4;
        } else {
            out += sql[i++];
        }
    }
    return out;
}

std::unique_ptr<OnlineStore> OpenOnlineStore(const std::string& database, const std::filesystem::path& folder) {
    // The folder is created first because SQLite creates a missing database file but not its
    // directory.
    if (database.empty() || database == "sqlite") {
        std::filesystem::create_directories(folder);
        return OpenSqliteStore(folder / "online.db");
    }
    if (database.starts_with("postgresql://") || database.starts_with("postgres://"))
        return OpenPostgresStore(database);
    throw std::runtime_error("--database takes sqlite or a postgresql:// address");
}

}  // namespace server
