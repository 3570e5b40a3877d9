#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/url/form.h"

namespace server {

enum class Status {
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    MethodNotAllowed = 405,
    TooLarge = 413,
    UnsupportedType = 415,
    InternalError = 500,
};

/// Ends a request with an error. The message goes to the client, and never repeats a value that it sent.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& message) : std::runtime_error(message), status(status) {}

    Status status;
};

inline constexpr std::size_t kMaxBodyBytes = 2 << 20;
inline constexpr std::size_t kMaxRecordBytes = 512 << 10;
inline constexpr std::size_t kMaxWordBytes = 128;

/// The fields of one post. Each reader throws a Refusal if its field is missing, too long or malformed.
class Request {
public:
    explicit Request(std::string_view body);

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// A short text that is not empty. A word and a passage are UTF-8 text; a record is checked as JSON.
    const std::string& Word(std::string_view name) const;
    int Integer(std::string_view name) const;
    /// A text of up to a record's length, which may be empty.
    const std::string& Passage(std::string_view name) const;
    /// The text of a JSON object.
    const std::string& Record(std::string_view name) const;
    const std::string& UserId() const;

private:
    const std::string* Find(std::string_view name) const;
    const std::string& Bounded(std::string_view name, std::size_t maxBytes) const;

    engine::Form form;
};

}  // namespace server
