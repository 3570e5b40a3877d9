/*
 * Wraps SQLite's C calls so that handles close themselves and failures throw. A query is prepared,
 * bound and then stepped, and its columns hold values only after a step that returned true.
 * Opening, binding and stepping share one check, which also decides whether the file's content is
 * to blame.
 */
#include "engine/database/database.h"

#include <sqlite3.h>

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 500;

// Call it straight after the SQLite call, because the message belongs to the connection's latest
// one. SQLITE_BUSY, for example, throws with `damaged` false.
void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the tables are not the ones we made.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(connection), damaged);
}

}  // namespace

Statement::Statement(sqlite3_stmt* statement) : statement(statement, sqlite3_finalize) {}

void Statement::Reset() {
    // The returned code is ignored: it repeats the error of the last step, which Step has thrown
    // already.
    sqlite3_reset(statement.get());
}

void Statement::BindOne(int index, std::int64_t value) {
    Check(sqlite3_db_handle(statement.get()), sqlite3_bind_int64(statement.get(), index, value));
}

void Statement::BindOne(int index, std::string_view value) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL instead of an empty
    // text.
    const char* bytes = value.empty() ? "" : value.data();
    Check(sqlite3_db_handle(statement.get()),
          sqlite3_bind_text64(statement.get(), index, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Statement::Step() {
    const int result = sqlite3_step(statement.get());
    Check(sqlite3_db_handle(statement.get()), result);
    return result == SQLITE_ROW;
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

std::string Statement::Text(int column) const {
    // The length is passed along, so zero bytes survive; NULL becomes an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

Database::Database(const std::filesystem::path& file, IfMissing ifMissing) : connection(nullptr, sqlite3_close_v2) {
    const int flags = SQLITE_OPEN_READWRITE | (ifMissing == IfMissing::Create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* opened = nullptr;
    // An absolute path cannot be mistaken for a "file:" address with options.
    const int result = sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &opened, flags, nullptr);
    // Owned before the check, since a failed open usually still leaves a handle to close.
    connection.reset(opened);
    Check(opened, result);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
}

bool Database::ReadOnly() const {
    return sqlite3_db_readonly(connection.get(), "main") == 1;
}

void Database::Run(const std::string& sql) {
    Check(connection.get(), sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

Statement Database::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    Check(connection.get(),
          sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    return Statement(statement);
}

}  // namespace engine
