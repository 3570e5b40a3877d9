#include <fmt/format.h>
#include <libpq-fe.h>

#include <condition_variable>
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
///
/// A read-only transaction ends with each pipeline of its statements, whose COMMIT travels with them, so that its end
/// costs the database's process no wake-up of its own. Its statements see no less than before: at the database's
/// isolation level, each statement sees what was committed when it began, whether or not they share a transaction.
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

    bool Broken() const { return PQstatus(connection) != CONNECTION_OK; }

    /// A BEGIN waits for the first statement; a ROLLBACK or COMMIT of a transaction that ran none needs no trip.
    void Exec(const std::string& sql) {
        Collect();
        if (sql == "BEGIN" || sql == "BEGIN READ ONLY") {
            begin = sql;
            reading = sql == "BEGIN READ ONLY";
            return;
        }
        const bool ending = sql == "COMMIT" || sql == "ROLLBACK";
        if (ending) reading = false;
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

private:
    std::vector<std::vector<SqlRow>> Pipelined(const std::vector<SqlStatement>& statements, bool commit) {
        Collect();
        std::vector<const std::string*> names;
        for (const SqlStatement& statement : statements) names.push_back(&Prepared(statement.sql));
        // Until it has answered, a transaction is open and a ROLLBACK is sent; a read's BEGIN comes back after, for
        // its next pipeline.
        const std::string opening = std::exchange(begin, {});
        commit = commit || reading;
        if (PQenterPipelineMode(connection) != 1 ||
            (!opening.empty() &&
             PQsendQueryParams(connection, opening.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0) != 1))
            Fail("run a statement");
        for (std::size_t i = 0; i < statements.size(); ++i) {
            std::vector<std::string> texts;
            texts.reserve(statements[i].values.size());
            for (const SqlValue& value : statements[i].values)
                texts.push_back(std::holds_alternative<std::int64_t>(value)
                                    ? std::to_string(std::get<std::int64_t>(value))
                                    : std::get<std::string>(value));
            std::vector<const char*> pointers;
            for (const std::string& text : texts) pointers.push_back(text.c_str());
            if (PQsendQueryPrepared(connection, names[i]->c_str(), static_cast<int>(pointers.size()), pointers.data(),
                                    nullptr, nullptr, 0) != 1)
                Fail("run a statement");
        }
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
            std::vector<SqlRow>& rows = answers.emplace_back(PQntuples(result.get()));
            const int columns = PQnfields(result.get());
            for (int r = 0; r < static_cast<int>(rows.size()); ++r)
                for (int c = 0; c < columns; ++c)
                    rows[r].columns.emplace_back(PQgetvalue(result.get(), r, c), PQgetlength(result.get(), r, c));
        }
        // Checked after every statement: a COMMIT of a failed transaction would answer as if it had rolled back.
        if (commit) Check(committed, "commit");
        if (reading) begin = opening;
        return answers;
    }

    [[noreturn]] void Fail(std::string_view what) const {
        throw std::runtime_error(fmt::format("PostgreSQL failed to {}: {}", what, PQerrorMessage(connection)));
    }

    void Check(const Result& result, std::string_view what) const {
        const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(what);
    }

    /// The result of the next statement in the pipeline, and the end of its results.
    Result Next() {
        Result result(PQgetResult(connection), PQclear);
        while (PGresult* more = PQgetResult(connection)) PQclear(more);
        return result;
    }

    /// Reads up to the pipeline's sync and leaves the pipeline.
    void Finish() {
        for (;;) {
            const Result result(PQgetResult(connection), PQclear);
            if (!result) {
                if (PQstatus(connection) != CONNECTION_OK) break;
                continue;
            }
            if (PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC) break;
        }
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
    /// The transaction is read-only: each pipeline is one of its own.
    bool reading = false;
    bool unawaited = false;
};

class PostgresStore final : public OnlineStore {
public:
    explicit PostgresStore(std::string address)
        : pool(kConnections, [address = std::move(address)] { return std::make_unique<Connection>(address); }) {}

    std::unique_ptr<OnlineTransaction> Begin(Access access) override {
        const bool writing = access == Access::Write;
        const std::string_view begin = writing ? "BEGIN" : access == Access::Read ? "BEGIN READ ONLY" : "";
        return std::make_unique<PooledTransaction<Connection>>(pool, writing, begin);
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
};

}  // namespace

std::unique_ptr<OnlineStore> OpenPostgresStore(const std::string& address) {
    return std::make_unique<PostgresStore>(address);
}

}  // namespace server
