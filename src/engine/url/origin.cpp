/*
 * Splits a web address into scheme, host and optional port, and refuses the whole text if one part
 * does not fit. Paths, queries and user names need no check of their own, since their marks are
 * not allowed in a host or port. A missing port stays empty.
 */
#include "engine/url/origin.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace engine {
namespace {

bool IsSpelledWith(std::string_view host, std::string_view marks) {
    // Unsigned, because isalnum is undefined for most negative values.
    return !host.empty() && std::ranges::all_of(host, [marks](unsigned char letter) {
        return std::isalnum(letter) || marks.find(static_cast<char>(letter)) != std::string_view::npos;
    });
}

}  // namespace

std::optional<HostAndPort> ParseHostAndPort(std::string_view text) {
    const bool bracketed = text.starts_with('[');
    const std::size_t hostEnd = text.find(bracketed ? ']' : ':');
    if (bracketed && hostEnd == std::string_view::npos) return std::nullopt;

    const std::string_view host = bracketed ? text.substr(1, hostEnd - 1) : text.substr(0, hostEnd);
    if (!IsSpelledWith(host, bracketed ? ":." : "-._")) return std::nullopt;

    // Steps over both brackets too: the host of [::1]:80 has 3 characters, so the rest starts at 5
    // with :80.
    const std::string_view rest = text.substr(host.size() + (bracketed ? 2 : 0));
    if (rest.empty()) return HostAndPort{std::string(host)};
    std::uint16_t port = 0;
    // The rest is not empty here, so one character can be skipped; that it is a colon is checked
    // next. A port of 70000 overflows 16 bits and is refused, as is a colon without digits.
    const auto [end, error] = std::from_chars(rest.begin() + 1, rest.end(), port);
    if (!rest.starts_with(':') || error != std::errc() || end != rest.end()) return std::nullopt;
    return HostAndPort{std::string(host), port};
}

std::optional<Origin> ParseOrigin(std::string_view text) {
    constexpr std::string_view kPlain = "http://";
    constexpr std::string_view kSecure = "https://";
    const bool secure = text.starts_with(kSecure);
    if (!secure && !text.starts_with(kPlain)) return std::nullopt;
    std::optional<HostAndPort> server = ParseHostAndPort(text.substr(secure ? kSecure.size() : kPlain.size()));
    if (!server) return std::nullopt;
    return Origin{secure, std::move(*server)};
}

bool IsLoopback(const std::string& host) {
    in_addr four{};
    if (inet_pton(AF_INET, host.c_str(), &four) == 1) return ntohl(four.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    in6_addr six{};
    if (inet_pton(AF_INET6, host.c_str(), &six) == 1) return IN6_IS_ADDR_LOOPBACK(&six);
    return host == "localhost";
}

}  // namespace engine
