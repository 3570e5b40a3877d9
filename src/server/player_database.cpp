/*
 * Opens a single SQLite database and lets one transaction at a time use it. A Transaction holds
 * the owner's mutex from before its BEGIN until its destructor has ended, and Declare takes that
 * same mutex. The mutex is not recursive, so a thread must not call Declare or open a second
 * Transaction while it holds one.
 */
#include "server/player_database.h"

#include "engine/cipher/cipher.h"

namespace server {
namespace {

std::filesystem::path FileIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "backend.db";
}

std::string Digest(std::string_view userId) {
    return engine::ToHex(engine::Sha256(userId));
}

}  // namespace

PlayerDatabase::PlayerDatabase(const std::filesystem::path& folder)
    : database(FileIn(folder), engine::Database::IfMissing::Create) {
    database.Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Declare("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, user_digest TEXT NOT NULL UNIQUE)");
}

void PlayerDatabase::Declare(const std::string& tables) {
    const std::lock_guard lock(mutex);
    database.Run(tables);
}

PlayerDatabase::Transaction::Transaction(PlayerDatabase& owner) : lock(owner.mutex), database(owner.database) {
    database.Run("BEGIN");
}

PlayerDatabase::Transaction::~Transaction() {
    try {
        if (!committed) database.Run("ROLLBACK");
    } catch (const engine::DatabaseError&) {
        // After some failures SQLite has already rolled back by itself.
    }
}

void PlayerDatabase::Transaction::Commit() {
    database.Run("COMMIT");
    // Set only after COMMIT has succeeded: if that throws, the destructor still attempts the
    // rollback.
    committed = true;
}

std::optional<std::int64_t> PlayerDatabase::Transaction::FindPlayer(std::string_view userId) {
    engine::Statement player = database.Query("SELECT id FROM players WHERE user_digest = ?", Digest(userId));
    if (!player.Step()) return std::nullopt;
    return player.Integer(0);
}

std::int64_t PlayerDatabase::Transaction::FindOrAddPlayer(std::string_view userId) {
    // A known digest breaks the UNIQUE rule and the insert is ignored, so the lookup below finds a
    // row either way.
    database.Query("INSERT OR IGNORE INTO players (user_digest) VALUES (?)", Digest(userId)).Step();
    return FindPlayer(userId).value();
}

}  // namespace server
