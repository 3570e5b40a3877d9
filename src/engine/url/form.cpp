/*
 * Writes form fields as one escaped string and reads such a string back. Both ways go byte by
 * byte, so UTF-8 text comes back unchanged. Decoding splits at the separators before it unescapes,
 * so an escaped & or = stays part of its name or value, and one malformed field refuses the whole
 * form.
 */
#include "engine/url/form.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

void AppendEscaped(std::string& body, std::string_view text) {
    constexpr std::string_view kUnreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    for (const char letter : text) {
        // A space becomes %20 and a two-byte é becomes %C3%A9; the decoder also reads a plus as a
        // space.
        if (kUnreserved.find(letter) != std::string_view::npos)
            body += letter;
        else
            fmt::format_to(std::back_inserter(body), "%{:02X}", static_cast<unsigned char>(letter));
    }
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            plain += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        // Parsing has to use up both digits: %4G stops after the 4 and is refused, as is a lone %
        // at the end.
        if (digits.size() < 2 || std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end())
            return std::nullopt;
        plain += static_cast<char>(byte);
        at += digits.size();
    }
    return plain;
}

/// Takes what stands before the first `separator`, and the separator, off the front of `text`.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view front = text.substr(0, text.find(separator));
    // Without a separator the front is the whole text, and min keeps the removal within it.
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

}  // namespace

std::string EncodeForm(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        AppendEscaped(body, name);
        body += '=';
        AppendEscaped(body, value);
    }
    return body;
}

std::optional<Form> DecodeForm(std::string_view body, std::size_t maxFields) {
    Form form;
    while (!body.empty()) {
        std::string_view field = TakeUntil(body, '&');
        std::optional<std::string> name = Unescape(TakeUntil(field, '='));
        std::optional<std::string> value = Unescape(field);
        // Checked before adding, so exactly maxFields fields pass. An empty field, as in a&&b,
        // counts too.
        if (!name || !value || form.size() == maxFields) return std::nullopt;
        form.push_back({std::move(*name), std::move(*value)});
    }
    return form;
}

}  // namespace engine
