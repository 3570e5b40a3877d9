/*
 * Makes a randomly named database over a short-lived libpq connection and drops it over another,
 * so the object holds no connection while the test runs. Both statements go to the server's own
 * address, since PostgreSQL does not drop the database that a session is connected to; the test
 * gets that address with the database part swapped.
 */
#include "support/scratch_postgres.h"

#include <fmt/format.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

namespace testing_support {
namespace {

void Run(const std::string& address, const std::string& sql) {
    PGconn* connection = PQconnectdb(address.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        // The text belongs to the connection, so it is copied before PQfinish frees it.
        const std::string message = PQerrorMessage(connection);
        PQfinish(connection);
        throw std::runtime_error("Cannot reach the test's PostgreSQL server: " + message);
    }
    PGresult* result = PQexec(connection, sql.c_str());
    // A statement that returns rows ends in another status and would count as refused, so this
    // runs only commands such as CREATE and DROP.
    const bool ran = PQresultStatus(result) == PGRES_COMMAND_OK;
    const std::string message = PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    if (!ran) throw std::runtime_error(fmt::format("PostgreSQL refused {}: {}", sql, message));
}

/// The address with its database replaced.
std::string WithDatabase(const std::string& server, const std::string& name) {
    const std::size_t authority = server.find("//");
    const std::size_t path = server.find('/', authority == std::string::npos ? 0 : authority + 2);
    const std::size_t query = server.find('?');
    const std::string base = server.substr(0, path == std::string::npos ? query : path);
    return base + "/" + name + (query == std::string::npos ? "" : server.substr(query));
}

}  // namespace

std::optional<std::string> ScratchPostgres::ServerAddress() {
    const char* address = std::getenv("RINGCRAFT_TEST_POSTGRES");
    if (!address || !*address) return std::nullopt;
    return address;
}

ScratchPostgres::ScratchPostgres() {
    const std::optional<std::string> server = ServerAddress();
    if (!server) throw std::runtime_error("RINGCRAFT_TEST_POSTGRES names no PostgreSQL server");
    // Two 32-bit draws fill the 16 hex digits. Lower-case letters, digits and underscores need no
    // quotes in SQL.
    name = fmt::format("ringcraft_test_{:016x}", std::random_device{}() * 0x100000000ull + std::random_device{}());
    Run(*server, "CREATE DATABASE " + name);
    address = WithDatabase(*server, name);
}

ScratchPostgres::~ScratchPostgres() {
    try {
        // FORCE ends sessions that are still connected, which would otherwise make the drop fail.
        Run(*ServerAddress(), fmt::format("DROP DATABASE IF EXISTS {} WITH (FORCE)", name));
    } catch (const std::exception&) {
        // A database left behind holds nothing but a finished test's rows.
    }
}

}  // namespace testing_support
