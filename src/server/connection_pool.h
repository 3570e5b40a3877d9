#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "server/online_store.h"

namespace server {

/// The open connections to one database, shared by the server's threads: a thread takes one for a transaction and
/// gives it back after. Up to `most` are opened as they are needed; a thread that finds none free waits for one. A
/// connection that can tell it is broken (`Broken()`) is dropped when it comes back, and another is opened in its
/// place when one is next needed.
template <class Connection>
class ConnectionPool {
public:
    ConnectionPool(int most, std::function<std::unique_ptr<Connection>()> open) : most(most), open(std::move(open)) {
        Give(this->open());
    }

    std::unique_ptr<Connection> Take() {
        std::unique_lock lock(mutex);
        if (idle.empty() && opened < most) {
            ++opened;
            lock.unlock();
            try {
                return open();
            } catch (...) {
                const std::lock_guard relock(mutex);
                --opened;
                throw;
            }
        }
        freed.wait(lock, [this] { return !idle.empty(); });
        std::unique_ptr<Connection> connection = std::move(idle.back());
        idle.pop_back();
        return connection;
    }

    void Give(std::unique_ptr<Connection> connection) {
        {
            const std::lock_guard lock(mutex);
            bool broken = false;
            if constexpr (requires { connection->Broken(); }) broken = connection->Broken();
            if (broken)
                --opened;
            else
                idle.push_back(std::move(connection));
        }
        freed.notify_one();
    }

private:
    const int most;
    std::function<std::unique_ptr<Connection>()> open;
    std::mutex mutex;
    std::condition_variable freed;
    std::vector<std::unique_ptr<Connection>> idle;
    int opened = 1;
};

/// A transaction on a connection of a pool, begun by `begin` and rolled back unless it was committed. With `begin`
/// empty there is no transaction: each statement stands alone, and nothing is ended.
template <class Connection>
class PooledTransaction final : public OnlineTransaction {
public:
    PooledTransaction(ConnectionPool<Connection>& pool, bool writing, std::string_view begin)
        : pool(pool), connection(pool.Take()), writing(writing), committed(begin.empty()) {
        if (begin.empty()) return;
        try {
            connection->Exec(std::string(begin));
        } catch (...) {
            pool.Give(std::move(connection));
            throw;
        }
    }
    ~PooledTransaction() override {
        if (!committed) {
            try {
                connection->Exec("ROLLBACK");
            } catch (const std::exception&) {
                // The database has rolled back by itself: SQLite after some failures, PostgreSQL with a broken
                // connection.
            }
        }
        pool.Give(std::move(connection));
    }

    std::vector<SqlRow> Run(std::string_view sql, std::initializer_list<SqlValue> values) override {
        return connection->Run(sql, {values.begin(), values.size()});
    }
    std::vector<std::vector<SqlRow>> RunTogether(const std::vector<SqlStatement>& statements) override {
        return connection->RunTogether(statements);
    }
    void Commit() override {
        if (committed) return;
        connection->Exec("COMMIT");
        committed = true;
    }
    std::vector<std::vector<SqlRow>> CommitWith(const std::vector<SqlStatement>& statements) override {
        if (committed) throw std::logic_error("the transaction is committed already, or was never begun");
        if constexpr (requires { connection->RunAndCommit(statements); }) {
            std::vector<std::vector<SqlRow>> answers = connection->RunAndCommit(statements);
            committed = true;
            return answers;
        } else {
            return OnlineTransaction::CommitWith(statements);
        }
    }
    bool Writes() const override { return writing; }

private:
    ConnectionPool<Connection>& pool;
    std::unique_ptr<Connection> connection;
    bool writing;
    bool committed;
};

}  // namespace server
