#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "server/connection_pool.h"
#include "server/online_store.h"

namespace server {
namespace {

/// Readers each take one; SQLite lets them read beside the writer.
constexpr int kReaders = 16;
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
        // The savepoints of a batch keep what they would undo in memory: on disk, a batch wrote as much again.
        try {
            Exec(
                "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON; PRAGMA temp_store = "
                "MEMORY");
        } catch (...) {
            // A file that opened but cannot be read is given back here: the destructor does not run for a
            // connection that was never made.
            sqlite3_close(connection);
            throw;
        }
    }
    Connection(const Connection&) = delete;
    ~Connection() {
        for (auto& [sql, statement] : prepared) sqlite3_finalize(statement);
        sqlite3_close(connection);
    }

    /// Whether no transaction is open, as after one that SQLite rolled back by itself.
    bool OutsideTransaction() const { return sqlite3_get_autocommit(connection) != 0; }

    /// A statement such as a transaction's BEGIN is prepared once and kept, as any other; several at once are not.
    void Exec(const std::string& sql) {
        if (sql.find(';') == std::string::npos) {
            Run(sql, {});
            return;
        }
        if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(connection, "run");
    }

    std::vector<std::vector<SqlRow>> RunTogether(const std::vector<SqlStatement>& statements) {
        std::vector<std::vector<SqlRow>> answers;
        for (const SqlStatement& statement : statements) answers.push_back(Run(statement.sql, statement.values));
        return answers;
    }

    std::vector<SqlRow> Run(std::string_view sql, std::span<const SqlValue> values) {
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

/// SQLite's one writer, and so this store's: writers take turns on its one connection, so that they never meet
/// SQLite's own sleeping retries nor wait for a reader's connection. Each runs in a savepoint of a transaction that
/// stays open while others are waiting their turn, and the last of them, or the one that fills the batch, commits for
/// all. A writer's commit returns once that commit is made, so nothing is acknowledged that a kill could undo, and a
/// queue of writers pays for one commit rather than one each. A writer that does not commit undoes only its own
/// savepoint.
class Writer {
public:
    explicit Writer(const std::filesystem::path& file) : connection(file) {}

    /// Waits for its turn, then begins.
    void Enter() {
        {
            std::unique_lock lock(mutex);
            ++queued;
            // One writer at a time waits for the turn awake, so that a turn passes on without a thread's wake-up.
            if (busy && !watching) {
                watching = true;
                lock.unlock();
                const auto until = std::chrono::steady_clock::now() + kWatchAwake;
                while (!free.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < until) {
                }
                lock.lock();
                watching = false;
            }
            turn.wait(lock, [this] { return !busy; });
            --queued;
            busy = true;
            free = false;
        }
        try {
            if (!open) {
                connection.Exec("BEGIN IMMEDIATE");
                open = true;
                turns = kept = 0;
            }
            ++turns;
            connection.Exec("SAVEPOINT writer");
        } catch (...) {
            Close();
            throw;
        }
    }

    /// Ends its turn, keeping or undoing its writes. When kept, returns once they are committed, or throws.
    void Leave(bool keep) {
        bool sound = keep && Exec("RELEASE writer");
        if (!sound) Exec("ROLLBACK TO writer") && Exec("RELEASE writer");
        // A failure that SQLite answered by rolling back the whole transaction took the batch's other writes too.
        if (open && connection.OutsideTransaction()) {
            open = false;
            spoiled = kept > 0;
            sound = false;
        }
        if (sound) ++kept;
        const std::uint64_t mine = Close();
        if (!keep) return;
        std::unique_lock lock(mutex);
        committed.wait(lock, [&] { return done >= mine; });
        if (!sound || std::ranges::find(failed, mine) != failed.end())
            throw std::runtime_error("SQLite failed to commit");
    }

    Connection& Of() { return connection; }

private:
    static constexpr int kMostInBatch = 64;
    /// Longer than most writers take.
    static constexpr std::chrono::microseconds kWatchAwake{300};

    bool Exec(const std::string& sql) {
        try {
            connection.Exec(sql);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    /// Hands the turn to the next writer, or ends the batch when none waits or it is full. Returns the batch.
    std::uint64_t Close() {
        std::unique_lock lock(mutex);
        const std::uint64_t mine = batch;
        if (queued > 0 && open && turns < kMostInBatch) {
            busy = false;
            free = true;
            lock.unlock();
            turn.notify_one();
            return mine;
        }
        lock.unlock();
        bool sound = !spoiled;
        if (open) {
            sound = Exec(kept > 0 ? "COMMIT" : "ROLLBACK") && sound;
            if (!connection.OutsideTransaction()) Exec("ROLLBACK");
            open = false;
        }
        spoiled = false;
        lock.lock();
        if (!sound) failed.push_back(mine);
        done = mine;
        ++batch;
        busy = false;
        free = true;
        lock.unlock();
        committed.notify_all();
        turn.notify_one();
        return mine;
    }

    Connection connection;
    std::mutex mutex;
    std::condition_variable turn, committed;
    int queued = 0;
    bool busy = false;
    /// Whether a writer waits awake, and the turn's being free as it sees it.
    bool watching = false;
    std::atomic<bool> free = true;
    /// The batch under way and the last one ended; those that failed to commit.
    std::uint64_t batch = 1, done = 0;
    std::vector<std::uint64_t> failed;
    // Touched only by the writer whose turn it is.
    bool open = false;
    /// The transaction was lost with writes of the batch in it.
    bool spoiled = false;
    int turns = 0, kept = 0;
};

class BatchedWrite final : public OnlineTransaction {
public:
    explicit BatchedWrite(Writer& writer) : writer(writer) { writer.Enter(); }
    ~BatchedWrite() override {
        if (!committed) writer.Leave(false);
    }

    std::vector<SqlRow> Run(std::string_view sql, std::initializer_list<SqlValue> values) override {
        return writer.Of().Run(sql, {values.begin(), values.size()});
    }
    std::vector<std::vector<SqlRow>> RunTogether(const std::vector<SqlStatement>& statements) override {
        return writer.Of().RunTogether(statements);
    }
    void Commit() override {
        if (std::exchange(committed, true)) return;
        writer.Leave(true);
    }
    bool Writes() const override { return true; }

private:
    Writer& writer;
    bool committed = false;
};

/// Writers that hand their work over rather than each take a turn of the writer: the first to arrive leads, takes one
/// turn and runs in it, one after another, the work of those who queue meanwhile (up to a batch), each in a savepoint
/// of its own; they sleep until their work is committed, undone or failed. The turn then passes from thread to thread
/// once a batch rather than once a writer, which is what a turn costs most.
class WorkQueue {
public:
    explicit WorkQueue(Writer& writer) : writer(writer) {}

    void Run(const std::function<void(OnlineTransaction&)>& work) {
        Job job{.work = &work};
        {
            std::unique_lock lock(mutex);
            waiting.push_back(&job);
            if (leading) {
                job.woken.wait(lock, [&] { return job.state != Job::kQueued; });
            } else {
                leading = true;
                job.state = Job::kLead;
            }
        }
        // A leader's own work is the first in the line, and so runs in its batch.
        if (job.state == Job::kLead) Lead();
        if (job.error) std::rethrow_exception(job.error);
    }

private:
    static constexpr std::size_t kMostJobs = 64;

    struct Job {
        enum State { kQueued, kLead, kDone };
        const std::function<void(OnlineTransaction&)>* work;
        State state = kQueued;
        bool kept = false;
        std::exception_ptr error;
        /// Told under the lock, so that it is never told after its waiter has gone.
        std::condition_variable woken;
    };

    /// What a writer's work is given: the writer's connection, inside the savepoint of that work.
    class InTurn final : public OnlineTransaction {
    public:
        explicit InTurn(Connection& connection) : connection(connection) {}
        std::vector<SqlRow> Run(std::string_view sql, std::initializer_list<SqlValue> values) override {
            return connection.Run(sql, {values.begin(), values.size()});
        }
        std::vector<std::vector<SqlRow>> RunTogether(const std::vector<SqlStatement>& statements) override {
            return connection.RunTogether(statements);
        }
        void Commit() override { throw std::logic_error("work handed to the writer is committed for it"); }
        /// The writer commits the batch once the work has returned.
        std::vector<std::vector<SqlRow>> CommitWith(const std::vector<SqlStatement>& statements) override {
            return connection.RunTogether(statements);
        }
        bool Writes() const override { return true; }

    private:
        Connection& connection;
    };

    Job* Next() {
        const std::lock_guard lock(mutex);
        if (waiting.empty()) return nullptr;
        Job* job = waiting.front();
        waiting.pop_front();
        return job;
    }

    void Lead() {
        std::vector<Job*> batch;
        std::exception_ptr failure;
        try {
            writer.Enter();
        } catch (...) {
            failure = std::current_exception();
        }
        bool kept = false;
        if (!failure) {
            Connection& connection = writer.Of();
            InTurn transaction(connection);
            while (batch.size() < kMostJobs) {
                Job* job = Next();
                if (!job) break;
                batch.push_back(job);
                try {
                    connection.Exec("SAVEPOINT job");
                    (*job->work)(transaction);
                    connection.Exec("RELEASE job");
                    job->kept = kept = true;
                } catch (...) {
                    job->error = std::current_exception();
                    try {
                        if (!connection.OutsideTransaction()) {
                            connection.Exec("ROLLBACK TO job");
                            connection.Exec("RELEASE job");
                        }
                    } catch (const std::exception&) {
                        // The writer's turn finds out below whether the transaction is still sound.
                    }
                }
                // A failure that SQLite answered by rolling back the whole transaction: the writer fails the turn.
                if (connection.OutsideTransaction()) break;
            }
            try {
                writer.Leave(kept);
            } catch (...) {
                failure = std::current_exception();
            }
        } else {
            batch.push_back(Next());
        }
        const std::lock_guard lock(mutex);
        for (Job* job : batch) {
            if (failure && (job->kept || !job->error)) job->error = failure;
            job->state = Job::kDone;
            job->woken.notify_one();
        }
        if (waiting.empty()) {
            leading = false;
        } else {
            waiting.front()->state = Job::kLead;
            waiting.front()->woken.notify_one();
        }
    }

    Writer& writer;
    std::mutex mutex;
    std::deque<Job*> waiting;
    bool leading = false;
};

class SqliteStore final : public OnlineStore {
public:
    explicit SqliteStore(const std::filesystem::path& file)
        : writer(file), queue(writer), readers(kReaders, [file] { return std::make_unique<Connection>(file); }) {}

    std::unique_ptr<OnlineTransaction> Begin(Access access) override {
        if (access == Access::Write) return std::make_unique<BatchedWrite>(writer);
        return std::make_unique<PooledTransaction<Connection>>(readers, false, "BEGIN");
    }
    void Write(const std::function<void(OnlineTransaction&)>& work) override { queue.Run(work); }
    void Declare(std::string_view tables) override {
        BatchedWrite declaring(writer);
        writer.Of().Exec(Dialect(tables, "", "INTEGER PRIMARY KEY AUTOINCREMENT"));
        declaring.Commit();
    }
    std::string_view Kind() const override { return "sqlite"; }

private:
    Writer writer;
    WorkQueue queue;
    ConnectionPool<Connection> readers;
};

}  // namespace

std::unique_ptr<OnlineStore> OpenSqliteStore(const std::filesystem::path& file) {
    return std::make_unique<SqliteStore>(file);
}

}  // namespace server
