#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct HostAndPort {
    std::string host;  ///< An IPv6 address comes without its brackets.
    std::optional<int> port;
};

/// The front of a web address: "https://host:port".
struct Origin {
    bool secure;
    HostAndPort server;
};

/// Reads "host", "host:port" or "[::1]:port".
std::optional<HostAndPort> ParseHostAndPort(std::string_view text);

/// Reads an "http://" or "https://" address that has no path, query or user name.
std::optional<Origin> ParseOrigin(std::string_view text);

/// Whether traffic to `host` stays on this machine. Asks no name server.
bool IsLoopback(const std::string& host);

}  // namespace engine
