#include <fmt/format.h>
#include <libpq-fe.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <stdexcept>
#include <utility>

#include "server/connection_pool.h"
#include "server/online_store.h"

namespace server {
namespace {

constexpr int kConnections = 48;
/// Connections that carry the read-only transactions, batched.
constexpr int kReadLanes = 8;

/// "?" marks become "$1", "$2"...; the statements hold no "?" inside quotes.
std::string Numbered(std::string_view sql) {
    std::string out;
    int number = 0;
    for (const char c : sql) {
        if (c == '?')
            out += fmt::format("${}", ++number);
        else
            out += c;
    }
    return out;
}

using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

/// A connection with the statements it has prepared, for one transaction at a time. It spares the round trips that
/// need no answer before the next step: a transaction's BEGIN travels with its first statement, and a rollback is
/// sent without waiting for its answer, which the connection's next use collects.
class Connection {
public:
    explicit Connection(const std::string& address) : connection(PQconnectdb(address.c_str())) {
        if (PQstatus(connection) != CONNECTION_OK) {
            // The message names the host and the user, never the password.
            const std::string message = PQerrorMessage(connection);
            PQfinish(connection);
            throw std::runtime_error(fmt::format("Cannot reach the PostgreSQL server: {}", message));
        }
    }
    Connection(const Connection&) = delete;
    ~Connection() { PQfinish(connection); }

    bool Broken() const { return spoiled || PQstatus(connection) != CONNECTION_OK; }

    /// A BEGIN waits for the first statement; a ROLLBACK or COMMIT of a transaction that ran none needs no trip.
    void Exec(const std::string& sql) {
        Collect();
        if (sql == "BEGIN") {
            begin = sql;
            return;
        }
        const bool ending = sql == "COMMIT" || sql == "ROLLBACK";
        if (ending && !begin.empty()) {
            begin.clear();
            return;
        }
        if (sql == "ROLLBACK") {
            SendUnawaited(sql);
            return;
        }
        Check(Result(PQexec(connection, sql.c_str()), PQclear), "run");
    }

    std::vector<SqlRow> Run(std::string_view sql, std::span<const SqlValue> values) {
        return std::move(RunTogether({{sql, {values.begin(), values.end()}}}).front());
    }

    /// The statements travel in one pipeline, with the BEGIN that waits for them, and are answered in one round trip.
    /// After one fails, the rest are not run.
    std::vector<std::vector<SqlRow>> RunTogether(const std::vector<SqlStatement>& statements) {
        return Pipelined(statements, false);
    }

    /// As `RunTogether`, with the COMMIT in the same pipeline. A statement that fails leaves the COMMIT unrun and the
    /// transaction failed, for the ROLLBACK that follows; a COMMIT that fails has rolled back by itself.
    std::vector<std::vector<SqlRow>> RunAndCommit(const std::vector<SqlStatement>& statements) {
        if (statements.empty()) {
            Exec("COMMIT");
            return {};
        }
        return Pipelined(statements, true);
    }

    /// What came of one transaction of `RunEach`: the rows of each statement, or the error that undid it.
    struct Outcome {
        std::vector<std::vector<SqlRow>> answers;
        std::string error;
    };

    /// Runs each list of statements as a transaction of its own, all of them in one pipeline and one round trip:
    /// each list ends at a sync point of its own, which commits it, or rolls it back if one of its statements failed,
    /// so that a failure reaches only its own transaction. For a connection whose transactions are read-only by
    /// default, with none open; it throws only if the connection itself fails.
    std::vector<Outcome> RunEach(std::span<const std::vector<SqlStatement>* const> transactions) {
        Collect();
        std::vector<Outcome> outcomes(transactions.size());
        // A statement that cannot be prepared fails its transaction before anything is sent.
        std::vector<std::vector<const std::string*>> names;
        for (std::size_t t = 0; t < transactions.size(); ++t) {
            std::vector<const std::string*>& named = names.emplace_back();
            try {
                for (const SqlStatement& statement : *transactions[t]) named.push_back(&Prepared(statement.sql));
            } catch (const std::runtime_error& error) {
                if (Broken()) throw;
                outcomes[t].error = error.what();
            }
        }
        const auto sent = [&](std::size_t t) { return outcomes[t].error.empty(); };
        // A pipeline left halfway cannot be told from the next one's answers: the connection goes.
        spoiled = true;
        if (PQenterPipelineMode(connection) != 1) Fail("run a statement");
        for (std::size_t t = 0; t < transactions.size(); ++t) {
            if (!sent(t)) continue;
            for (std::size_t i = 0; i < names[t].size(); ++i) SendPrepared(*names[t][i], (*transactions[t])[i].values);
            if (PQpipelineSync(connection) != 1) Fail("run a statement");
        }
        for (std::size_t t = 0; t < transactions.size(); ++t) {
            if (!sent(t)) continue;
            Outcome& outcome = outcomes[t];
            for (std::size_t i = 0; i < names[t].size(); ++i) {
                const Result result = Next();
                if (!outcome.error.empty()) continue;
                if (Succeeded(result))
                    outcome.answers.push_back(Rows(result));
                else
                    outcome.error =
                        fmt::format("PostgreSQL failed to run a statement: {}",
                                    result ? PQresultErrorMessage(result.get()) : PQerrorMessage(connection));
            }
            if (!ToSync()) Fail("run a statement");
        }
        PQexitPipelineMode(connection);
        spoiled = false;
        return outcomes;
    }

private:
    std::vector<std::vector<SqlRow>> Pipelined(const std::vector<SqlStatement>& statements, bool commit) {
        Collect();
        std::vector<const std::string*> names;
        for (const SqlStatement& statement : statements) names.push_back(&Prepared(statement.sql));
        // Until it has answered, a transaction is open and a ROLLBACK is sent.
        const std::string opening = std::exchange(begin, {});
        if (PQenterPipelineMode(connection) != 1 ||
            (!opening.empty() &&
             PQsendQueryParams(connection, opening.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0) != 1))
            Fail("run a statement");
        for (std::size_t i = 0; i < statements.size(); ++i) SendPrepared(*names[i], statements[i].values);
        if ((commit && PQsendQueryParams(connection, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0) != 1) ||
            PQpipelineSync(connection) != 1)
            Fail("run a statement");
        Result opened(nullptr, PQclear);
        if (!opening.empty()) opened = Next();
        std::vector<Result> results;
        for (std::size_t i = 0; i < statements.size(); ++i) results.push_back(Next());
        Result committed(nullptr, PQclear);
        if (commit) committed = Next();
        Finish();
        if (!opening.empty()) Check(opened, "begin a transaction");
        std::vector<std::vector<SqlRow>> answers;
        for (const Result& result : results) {
            Check(result, "run a statement");
            answers.push_back(Rows(result));
        }
        // Checked after every statement: a COMMIT of a failed transaction would answer as if it had rolled back.
        if (commit) Check(committed, "commit");
        return answers;
    }

    [[noreturn]] void Fail(std::string_view what) const {
        throw std::runtime_error(fmt::format("PostgreSQL failed to {}: {}", what, PQerrorMessage(connection)));
    }

    static bool Succeeded(const Result& result) {
        const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
        return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    }

    void Check(const Result& result, std::string_view what) const {
        if (!Succeeded(result)) Fail(what);
    }

    static std::vector<SqlRow> Rows(const Result& result) {
        std::vector<SqlRow> rows(PQntuples(result.get()));
        const int columns = PQnfields(result.get());
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            rows[r].columns.reserve(columns);
            for (int c = 0; c < columns; ++c)
                rows[r].columns.emplace_back(PQgetvalue(result.get(), r, c), PQgetlength(result.get(), r, c));
        }
        return rows;
    }

    void SendPrepared(const std::string& name, const std::vector<SqlValue>& values) {
        std::vector<std::string> texts;
        texts.reserve(values.size());
        for (const SqlValue& value : values)
            texts.push_back(std::holds_alternative<std::int64_t>(value) ? std::to_string(std::get<std::int64_t>(value))
                                                                        : std::get<std::string>(value));
        std::vector<const char*> pointers;
        for (const std::string& text : texts) pointers.push_back(text.c_str());
        if (PQsendQueryPrepared(connection, name.c_str(), static_cast<int>(pointers.size()), pointers.data(), nullptr,
                                nullptr, 0) != 1)
            Fail("run a statement");
    }

    /// The result of the next statement in the pipeline, and the end of its results.
    Result Next() {
        Result result(PQgetResult(connection), PQclear);
        while (PGresult* more = PQgetResult(connection)) PQclear(more);
        return result;
    }

    /// Reads up to the pipeline's next sync point; false if the connection failed first.
    bool ToSync() {
        for (;;) {
            const Result result(PQgetResult(connection), PQclear);
            if (!result) {
                if (PQstatus(connection) != CONNECTION_OK) return false;
                continue;
            }
            if (PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC) return true;
        }
    }

    /// Reads up to the pipeline's sync and leaves the pipeline.
    void Finish() {
        ToSync();
        PQexitPipelineMode(connection);
    }

    void SendUnawaited(const std::string& sql) {
        if (PQenterPipelineMode(connection) != 1 ||
            PQsendQueryParams(connection, sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0) != 1 ||
            PQpipelineSync(connection) != 1)
            Fail("run");
        unawaited = true;
    }

    /// The answer of a statement sent unawaited, which fails only with the connection.
    void Collect() {
        if (!std::exchange(unawaited, false)) return;
        Result result = Next();
        Finish();
        Check(result, "end a transaction");
    }

    const std::string& Prepared(std::string_view sql) {
        const auto found = prepared.find(sql);
        if (found != prepared.end()) return found->second;
        std::string name = fmt::format("s{}", prepared.size());
        const std::string text = Numbered(Dialect(sql, " FOR UPDATE", "BIGSERIAL PRIMARY KEY"));
        Check(Result(PQprepare(connection, name.c_str(), text.c_str(), 0, nullptr), PQclear), "prepare a statement");
        return prepared.emplace(std::string(sql), std::move(name)).first->second;
    }

    PGconn* connection;
    std::map<std::string, std::string, std::less<>> prepared;
    /// The BEGIN that waits for the first statement.
    std::string begin;
    bool unawaited = false;
    bool spoiled = false;
};

/// Read-only transactions of many serving threads, sent together, so that one wake of a database process serves
/// several requests. A few connections are kept for them, each carrying one pipeline at a time. The reads that wait
/// form one queue, which one of them leads: it takes the whole queue, its own read among them, sends it on a free
/// connection, each read a transaction of its own (see `RunEach`), and hands out the answers. A read that comes while
/// another is about to lead, or while every connection is busy, joins the queue; a lead that finishes hands the lead
/// to the first read that queued meanwhile. So on a quiet server a read goes alone and at once, and the busier the
/// server the more reads share a trip.
class ReadLanes {
public:
    ReadLanes(int lanes, const std::function<std::unique_ptr<Connection>()>& open)
        : lanes(lanes), connections(lanes, [open] {
              std::unique_ptr<Connection> connection = open();
              connection->Exec("SET default_transaction_read_only = on");
              return connection;
          }) {}

    std::vector<std::vector<SqlRow>> Run(const std::vector<SqlStatement>& statements) {
        // Shared with the lead that serves it, which still wakes it after it may have returned.
        const auto mine = std::make_shared<Reader>(&statements);
        {
            const std::lock_guard lock(mutex);
            waiting.push_back(mine);
            if (!queueLed && leading < lanes) {
                ++leading;
                queueLed = true;
                mine->state = Reader::kLeads;
            }
        }
        mine->state.wait(Reader::kWaits);
        if (mine->state == Reader::kLeads) Lead();
        if (!mine->error.empty()) throw std::runtime_error(mine->error);
        return std::move(mine->answers);
    }

private:
    struct Reader {
        static constexpr int kWaits = 0, kLeads = 1, kDone = 2;

        explicit Reader(const std::vector<SqlStatement>* statements) : statements(statements) {}

        const std::vector<SqlStatement>* statements;
        std::vector<std::vector<SqlRow>> answers;
        std::string error;
        std::atomic<int> state = kWaits;
    };

    void Lead() {
        std::vector<std::shared_ptr<Reader>> batch;
        {
            const std::lock_guard lock(mutex);
            batch.assign(waiting.begin(), waiting.end());
            waiting.clear();
            queueLed = false;
        }
        std::vector<const std::vector<SqlStatement>*> transactions;
        for (const std::shared_ptr<Reader>& reader : batch) transactions.push_back(reader->statements);
        std::vector<Connection::Outcome> outcomes;
        std::string failure;
        try {
            std::unique_ptr<Connection> connection = connections.Take();
            try {
                outcomes = connection->RunEach(transactions);
            } catch (...) {
                connections.Give(std::move(connection));
                throw;
            }
            connections.Give(std::move(connection));
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // The next lead first, so that the reads that queued meanwhile are on their way while these are handed out.
        std::shared_ptr<Reader> next;
        {
            const std::lock_guard lock(mutex);
            if (waiting.empty() || queueLed) {
                --leading;
            } else {
                next = waiting.front();
                next->state = Reader::kLeads;
                queueLed = true;
            }
        }
        if (next) next->state.notify_one();
        for (std::size_t i = 0; i < batch.size(); ++i) {
            Reader& reader = *batch[i];
            if (failure.empty()) {
                reader.answers = std::move(outcomes[i].answers);
                reader.error = std::move(outcomes[i].error);
            } else {
                reader.error = failure;
            }
            reader.state = Reader::kDone;
            reader.state.notify_one();
        }
    }

    const int lanes;
    ConnectionPool<Connection> connections;
    std::mutex mutex;
    std::deque<std::shared_ptr<Reader>> waiting;
    /// Leads that are sending, or about to take the reads that wait.
    int leading = 0;
    /// One of them is about to take the reads that wait: the reads that join them go with it.
    bool queueLed = false;
};

/// A read-only transaction, sent by the read lanes. Each pipeline of its statements is a transaction of its own: at
/// the database's isolation level each statement sees what was committed when it began, whether or not the
/// statements share a transaction, so a read sees no less for it.
class LaneTransaction final : public OnlineTransaction {
public:
    explicit LaneTransaction(ReadLanes& lanes) : lanes(lanes) {}

    std::vector<SqlRow> Run(std::string_view sql, std::initializer_list<SqlValue> values) override {
        return std::move(RunTogether({{sql, {values.begin(), values.end()}}}).front());
    }
    std::vector<std::vector<SqlRow>> RunTogether(const std::vector<SqlStatement>& statements) override {
        if (statements.empty()) return {};
        return lanes.Run(statements);
    }
    void Commit() override {}
    bool Writes() const override { return false; }

private:
    ReadLanes& lanes;
};

class PostgresStore final : public OnlineStore {
public:
    explicit PostgresStore(const std::string& address)
        : pool(kConnections, [address] { return std::make_unique<Connection>(address); }),
          reads(kReadLanes, [address] { return std::make_unique<Connection>(address); }) {}

    std::unique_ptr<OnlineTransaction> Begin(Access access) override {
        if (access == Access::Read) return std::make_unique<LaneTransaction>(reads);
        return std::make_unique<PooledTransaction<Connection>>(pool, true, "BEGIN");
    }
    void Declare(std::string_view tables) override {
        std::unique_ptr<Connection> connection = pool.Take();
        // Two servers that start together would both create the tables; the lock lets one go first.
        connection->Exec("BEGIN; SELECT pg_advisory_xact_lock(7411); " + Dialect(tables, "", "BIGSERIAL PRIMARY KEY") +
                         "; COMMIT");
        pool.Give(std::move(connection));
    }
    std::string_view Kind() const override { return "postgresql"; }

private:
    ConnectionPool<Connection> pool;
    ReadLanes reads;
};

}  // namespace

std::unique_ptr<OnlineStore> OpenPostgresStore(const std::string& address) {
    return std::make_unique<PostgresStore>(address);
}

}  // namespace server
