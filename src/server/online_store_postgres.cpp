#include <fmt/format.h>
#include <libpq-fe.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>

#include "server/connection_pool.h"
#include "server/online_store.h"

namespace server {
namespace {

constexpr int kConnections = 16;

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

    void Exec(const std::string& sql) { Check(Result(PQexec(connection, sql.c_str()), PQclear), "run"); }

    std::vector<SqlRow> Run(std::string_view sql, std::initializer_list<SqlValue> values) {
        const std::string& name = Prepared(sql);
        std::vector<std::string> texts;
        texts.reserve(values.size());
        for (const SqlValue& value : values)
            texts.push_back(std::holds_alternative<std::int64_t>(value) ? std::to_string(std::get<std::int64_t>(value))
                                                                        : std::get<std::string>(value));
        std::vector<const char*> pointers;
        for (const std::string& text : texts) pointers.push_back(text.c_str());
        Result result(PQexecPrepared(connection, name.c_str(), static_cast<int>(pointers.size()), pointers.data(),
                                     nullptr, nullptr, 0),
                      PQclear);
        Check(result, "run a statement");
        std::vector<SqlRow> rows(PQntuples(result.get()));
        const int columns = PQnfields(result.get());
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < columns; ++c)
                rows[r].columns.emplace_back(PQgetvalue(result.get(), r, c), PQgetlength(result.get(), r, c));
        return rows;
    }

private:
    void Check(const Result& result, std::string_view what) const {
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw std::runtime_error(fmt::format("PostgreSQL failed to {}: {}", what, PQerrorMessage(connection)));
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
};

class PostgresStore final : public OnlineStore {
public:
    explicit PostgresStore(std::string address)
        : pool(kConnections, [address = std::move(address)] { return std::make_unique<Connection>(address); }) {}

    std::unique_ptr<OnlineTransaction> Begin(Access access) override {
        const bool writing = access == Access::Write;
        return std::make_unique<PooledTransaction<Connection>>(pool, writing, writing ? "BEGIN" : "BEGIN READ ONLY");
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
