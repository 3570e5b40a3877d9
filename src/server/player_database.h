#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/database/database.h"

namespace server {

/// The backend's one SQLite file. It knows the players; each feature adds tables of its own.
class PlayerDatabase {
public:
    explicit PlayerDatabase(const std::filesystem::path& folder);

    /// Exclusive use of the database by one request. Its writes are undone unless it commits.
    class Transaction {
    public:
        explicit Transaction(PlayerDatabase& owner);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        engine::Database* operator->() { return &database; }
        /// Once this returns, the writes outlive a kill of the process.
        void Commit();

        /// The player's row id. Only a digest of `userId` is stored, so the file gives nobody's secret away.
        std::optional<std::int64_t> FindPlayer(std::string_view userId);
        std::int64_t FindOrAddPlayer(std::string_view userId);

    private:
        std::lock_guard<std::mutex> lock;
        engine::Database& database;
        bool committed = false;
    };

    /// Runs a feature's "CREATE TABLE IF NOT EXISTS".
    void Declare(const std::string& tables);

private:
    std::mutex mutex;
    engine::Database database;
};

}  // namespace server
