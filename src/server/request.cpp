/*
 * Decodes a posted form and hands out its fields by name once they have passed their checks. Word,
 * Integer, Record and UserId rest on Bounded, which demands a non-empty value within a size limit;
 * Passage makes its own checks so that an empty text may pass. A failed check throws a Refusal
 * that names the field. The references returned point into the request's own form and must not
 * outlive it.
 */
#include "server/request.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/json/json.h"
#include "server/protocol.h"

namespace server {
namespace {

constexpr std::size_t kMaxFields = 32;

// Never returns, which is why callers use a pointer or value right after their check without an
// else.
[[noreturn]] void RefuseField(std::string_view name, std::string_view fault, Status status = Status::BadRequest) {
    throw Refusal(status, fmt::format("the field {} {}", name, fault));
}

/// Whether the bytes are well-formed UTF-8 without a NUL: no stray or missing continuation, no overlong form, no
/// surrogate and nothing past U+10FFFF. The databases keep text only in that form.
bool IsUtf8Text(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead == 0) return false;
        const int length = lead < 0x80             ? 1
                           : (lead & 0xE0) == 0xC0 ? 2
                           : (lead & 0xF0) == 0xE0 ? 3
                           : (lead & 0xF8) == 0xF0 ? 4
                                                   : 0;
        // Length 0 marks a byte that cannot lead, such as 0x80. The size check keeps the loop
        // below from reading past the end.
        if (length == 0 || text.size() - at < static_cast<std::size_t>(length)) return false;
        // The shift leaves only the lead's payload bits. For C3 A9 the mask is 0x1F, giving 3, and
        // the loop makes 3 << 6 | 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        // The least code point that needs each length, indexed by length. C0 80 decodes to 0,
        // below 0x80, and is refused as overlong.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        at += static_cast<std::size_t>(length);
    }
    return true;
}

const std::string& TextOrRefuse(std::string_view name, const std::string& value) {
    if (!IsUtf8Text(value)) RefuseField(name, "is not UTF-8 text");
    return value;
}

}  // namespace

Request::Request(std::string_view body) {
    std::optional<engine::Form> decoded = engine::DecodeForm(body, kMaxFields);
    if (!decoded) throw Refusal(Status::BadRequest, "the form is malformed or has too many fields");
    form = std::move(*decoded);
}

const std::string* Request::Find(std::string_view name) const {
    // The first field of that name wins.
    const auto field = std::ranges::find(form, name, &engine::FormField::name);
    return field == form.end() ? nullptr : &field->value;
}

const std::string& Request::Bounded(std::string_view name, std::size_t maxBytes) const {
    const std::string* value = Find(name);
    if (!value || value->empty()) RefuseField(name, "is missing");
    if (value->size() > maxBytes) RefuseField(name, fmt::format("is longer than {} bytes", maxBytes), Status::TooLarge);
    return *value;
}

const std::string& Request::Passage(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value) RefuseField(name, "is missing");
    if (value->size() > kMaxRecordBytes)
        RefuseField(name, fmt::format("is longer than {} bytes", kMaxRecordBytes), Status::TooLarge);
    return TextOrRefuse(name, *value);
}

const std::string& Request::Word(std::string_view name) const {
    return TextOrRefuse(name, Bounded(name, kMaxWordBytes));
}

int Request::Integer(std::string_view name) const {
    const std::string_view text = Word(name);
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Parsing stops at the first character that does not fit, so "12x" yields 12 and is caught by
    // the end check. A number too big for int sets the error.
    if (error != std::errc() || end != text.end()) RefuseField(name, "is not a whole number");
    return number;
}

const std::string& Request::Record(std::string_view name) const {
    const std::string& text = Bounded(name, kMaxRecordBytes);
    // A download serves the record inside an array and a row, which must still be readable.
    constexpr std::size_t kRowLevels = 2;
    if (!engine::IsSoundJson(text, kRowLevels))
        RefuseField(name, "is not valid JSON, or is nested too deep or too wide");
    // Relies on the JSON check above: valid JSON has a non-blank character, so the search finds an
    // index. An array such as [1] passes that check and is refused here.
    if (text[text.find_first_not_of(" \t\r\n")] != '{') RefuseField(name, "is not a JSON object");
    return text;
}

const std::string& Request::UserId() const {
    const std::string& id = Word(kUserIdField);
    // Blanks are what a field left empty by mistake looks like, and would file every such player together.
    if (id.find_first_not_of(" \t\r\n") == std::string::npos) RefuseField(kUserIdField, "is blank");
    // Returned untrimmed, so "abc" and "abc " remain two different players.
    return id;
}

}  // namespace server
