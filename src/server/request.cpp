#include "server/request.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/json/json.h"
#include "server/protocol.h"

namespace server {
namespace {

constexpr std::size_t kMaxFields = 32;

[[noreturn]] void RefuseField(std::string_view name, std::string_view fault, Status status = Status::BadRequest) {
    throw Refusal(status, fmt::format("the field {} {}", name, fault));
}

}  // namespace

Request::Request(std::string_view body) {
    std::optional<engine::Form> decoded = engine::DecodeForm(body, kMaxFields);
    if (!decoded) throw Refusal(Status::BadRequest, "the form is malformed or has too many fields");
    form = std::move(*decoded);
}

const std::string* Request::Find(std::string_view name) const {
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
    return *value;
}

const std::string& Request::Word(std::string_view name) const {
    return Bounded(name, kMaxWordBytes);
}

int Request::Integer(std::string_view name) const {
    const std::string_view text = Word(name);
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) RefuseField(name, "is not a whole number");
    return number;
}

const std::string& Request::Record(std::string_view name) const {
    const std::string& text = Bounded(name, kMaxRecordBytes);
    // A download serves the record inside an array and a row, which must still be readable.
    constexpr std::size_t kRowLevels = 2;
    if (!engine::IsSoundJson(text, kRowLevels))
        RefuseField(name, "is not valid JSON, or is nested too deep or too wide");
    if (text[text.find_first_not_of(" \t\r\n")] != '{') RefuseField(name, "is not a JSON object");
    return text;
}

const std::string& Request::UserId() const {
    const std::string& id = Word(kUserIdField);
    // Blanks are what a field left empty by mistake looks like, and would file every such player together.
    if (id.find_first_not_of(" \t\r\n") == std::string::npos) RefuseField(kUserIdField, "is blank");
    return id;
}

}  // namespace server
