/*
 * Turns the command line into server options and runs a server until SIGINT or SIGTERM arrives.
 * The flags are parsed first, then the listening address is split into host and port, and only
 * then is the server built. A std::exception from any of these steps ends as one line on stderr
 * and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "engine/url/origin.h"
#include "server/server.h"

namespace {

void ServeUntilStopped(const server::ServerOptions& options) {
    // Blocked before the server's threads exist, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits the signal mask of the one that creates it, which is why this must
    // precede the server's construction.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const server::Server backend(options);
    fmt::print("Listening on {}\n", backend.Address());
    // Into a pipe or file stdout is fully buffered, so without the flush the line could stay
    // unseen until the server stops.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    server::ServerOptions options;
    std::string listen;

    CLI::App flags("The backend of Ringcraft: cloud saves over HTTPS.", "ringcraft-server");
    flags.set_version_flag("--version", RINGCRAFT_VERSION);
    flags.add_option("--listen", listen, "Where to listen; port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->required();
    flags.add_option("--data", options.data, "The folder of the database")->type_name("DIR")->required();
    auto* certificate =
        flags.add_option("--cert", options.certificate, "PEM certificate chain; needed beyond loopback");
    auto* key = flags.add_option("--key", options.privateKey, "PEM private key of the certificate");
    // Each flag needs the other, so giving just one of the two is a parse error.
    certificate->type_name("FILE")->needs(key);
    key->type_name("FILE")->needs(certificate);
    flags
        .add_option("--game-version", options.gameVersion,
                    "The newest version of the game, which alone may play online; by default this server's")
        ->type_name("VERSION");
    flags.add_option("--downloads", options.downloads, "The folder of the content that games download")
        ->type_name("DIR");
    flags
        .add_option("--database", options.database,
                    "Where the online accounts live: sqlite (in --data, the default) or postgresql://...")
        ->type_name("ADDRESS");
    flags
        .add_option("--clock-ahead", options.clockAhead,
                    "Seconds that the online clock runs ahead, to try the ladders' closings; 0 by default")
        ->type_name("SECONDS");
    // On a parse error, and for --help or --version, this macro returns from main by itself.
    CLI11_PARSE(flags, argc, argv);
    if (options.database == "sqlite") options.database.clear();

    const std::optional<engine::HostAndPort> where = engine::ParseHostAndPort(listen);
    // The test is whether a port was given, not whether it is nonzero, so port 0 passes it.
    if (!where || !where->port) throw std::runtime_error("--listen takes HOST:PORT, such as 127.0.0.1:8080");
    options.host = where->host;
    options.port = *where->port;
    ServeUntilStopped(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "ringcraft-server: {}\n", error.what());
    return 1;
}
